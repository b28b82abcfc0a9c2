// The custody certificate: a workbook of one row per position under eleven headings, each
// column typed (text, date, number) as the certificate lists them. The rows are read whole
// first, so a workbook that could not be saved can be written again under another name.
#include <QLineEdit>

#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/LibroCalculo.h"
#include "intl/reports/CIINCARTER.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciincarter_genere_certificacion_cpp {

constexpr int kColumnas = 11;
const char* const kTipos[kColumnas] = {"h", "h", "h", "h", "h", "h", "f", "h", "f", "n", "h"};
const char* const kEncabezados[kColumnas] = {"Depositante", "Sucursal",  "Moneda",        "Cuenta", "Instrumento", "Emisión",
                                             "Vencimiento", "Operación", "Vencimiento 1", "Monto",  "Custodio"};

}  // namespace ciincarter_genere_certificacion_cpp

void CIINCARTER::EscribaCertificacion(const QString& ruta, const std::vector<QStringList>& filas) {
  namespace c = ciincarter_genere_certificacion_cpp;
  LibroCalculo libro(ruta);
  QStringList encabezados;
  for (const char* titulo : c::kEncabezados) encabezados << QString::fromUtf8(titulo);
  libro.Encabezados(1, encabezados);
  int fila = 2;
  for (const QStringList& f : filas) {
    for (int i = 0; i < c::kColumnas; ++i) libro.Valor(fila, i + 1, QString::fromLatin1(c::kTipos[i]), f.value(i));
    ++fila;
  }
  libro.AjusteAnchos();
  libro.Guarde();
}

// A workbook that cannot be saved is offered another name until one takes it or the user gives
// up; any other failure is told and closes the screen.
bool CIINCARTER::GenereCertificacion(const CIINCARTER_Parametros& p) {
  const std::vector<QStringList> filas = LineasInforme::FilasRestantes(ciincarter_genere_certificacion_cpp::kColumnas);
  QString ruta = p.txNombreArchivo;
  bool guardado = false;
  try {
    while (!guardado) {
      AviseTablero(QStringLiteral("Creando documento ") + ruta);
      try {
        EscribaCertificacion(ruta, filas);
        guardado = true;
      } catch (const ErrorInforme& error) {
        if (error.numero != LibroCalculo::kNoGuardado) throw;
        plataforma::MsgBox(QStringLiteral("El archivo no ha podido ser almacenado con el nombre ") + ruta +
                           QStringLiteral(", deberá almacenarlo usted"));
        ruta = PidaDocumento();
        if (ruta.isEmpty()) break;
        txNombreArchivo->setText(ruta);
      }
    }
  } catch (const ErrorInforme& error) {
    AviseTablero(QString());
    plataforma::MsgBox(QStringLiteral("Se produjo el error [") + QString::number(error.numero) + QStringLiteral(" - ") +
                       error.descripcion + QStringLiteral("] durante la generación de la certificación"));
    return false;
  }
  AviseTablero(QString());
  if (guardado && p.veAbrir) Funciones_Varias::AbraArchivo(ruta);
  return true;
}
