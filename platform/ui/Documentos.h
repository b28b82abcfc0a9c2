// The file choosers and the opening of a document or an address with the program the desktop
// associates with it. The programs use QFileDialog and QDesktopServices; tests install a
// script instead.
#pragma once

#include <QString>

namespace plataforma {

struct PedidoArchivo {
  bool guardar = false;          // a save chooser, else an open chooser
  QString titulo;
  QString nombreInicial;
  QString filtro;                // classic form: "Archivos texto (*.txt)|*.txt|Todos (*.*)|*.*"
  QString extensionDefecto;      // without the dot
  bool confirmeSobreescribir = false;
};

class ServicioDocumentos {
 public:
  virtual ~ServicioDocumentos() = default;
  // The chosen name; empty when the user cancels.
  virtual QString EscojaArchivo(const PedidoArchivo& pedido) = 0;
  // Opens a file, folder or address with its associated program; false when that failed.
  virtual bool AbraDocumento(const QString& ruta) = 0;
};

void InstaleServicioDocumentos(ServicioDocumentos* servicio);  // null restores the real one
ServicioDocumentos& Documentos();

// The classic filter "Nombre|patrones|Nombre|patrones" as Qt's "Nombre (patrones);;...".
QString FiltroQt(const QString& filtroClasico);

}  // namespace plataforma
