// Scripted file choosers and document opening: records every request and answers from a queue
// (an empty queue answers as a cancelled chooser).
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/ui/Documentos.h"

namespace pruebas {

class DocumentosGuionados : public plataforma::ServicioDocumentos {
 public:
  DocumentosGuionados();
  ~DocumentosGuionados() override;

  void Elija(const QString& nombre) { elecciones_.push_back(nombre); }
  void Cancele() { elecciones_.push_back(QString()); }
  bool abreBien = true;  // what opening a document answers

  const std::vector<plataforma::PedidoArchivo>& Pedidos() const { return pedidos_; }
  const QStringList& Abiertos() const { return abiertos_; }

  QString EscojaArchivo(const plataforma::PedidoArchivo& pedido) override;
  bool AbraDocumento(const QString& ruta) override;

 private:
  std::vector<plataforma::PedidoArchivo> pedidos_;
  std::deque<QString> elecciones_;
  QStringList abiertos_;
};

}  // namespace pruebas
