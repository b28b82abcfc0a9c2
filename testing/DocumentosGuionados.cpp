/*
 * Serves as the document service from construction to destruction; the destructor installs null
 * and does not restore an earlier service, so the lives of two such objects should not overlap.
 */
#include "testing/DocumentosGuionados.h"

namespace pruebas {

DocumentosGuionados::DocumentosGuionados() { plataforma::InstaleServicioDocumentos(this); }
DocumentosGuionados::~DocumentosGuionados() { plataforma::InstaleServicioDocumentos(nullptr); }

QString DocumentosGuionados::EscojaArchivo(const plataforma::PedidoArchivo& pedido) {
  pedidos_.push_back(pedido);
  if (elecciones_.empty()) return QString();
  const QString nombre = elecciones_.front();
  elecciones_.pop_front();
  return nombre;
}

bool DocumentosGuionados::AbraDocumento(const QString& ruta) {
  abiertos_ << ruta;
  return abreBien;
}

}  // namespace pruebas
