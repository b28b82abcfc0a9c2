// The account screen's two files: the depositant's accounts written as a comma file, and a file
// of account numbers and e-mail addresses loaded into the accounts.
#include <QApplication>
#include <QLineEdit>

#include "foundation/ArchivoTexto.h"
#include "foundation/CamposArchivo.h"
#include "foundation/CIUTARCH.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "registry/CIMACUEN.h"
#include "registry/NumeroCuentaArchivo.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace cimacuen_archivos_cpp {

const QString kEncabezado = QStringLiteral(
    "Depositante,Sucursal,NumeroCuenta,TipoInversionista,IdInversionista,Estado,Extranjero,Residente,"
    "CorreoElectonico,Descripcion");

AvisoError Palabras(const ErrorInforme& error) {
  QString texto = QStringLiteral("Ha ocurrido un error en la generación del archivo texto ") +
                  QString::number(error.numero) + QLatin1Char(' ') + error.descripcion;
  if (error.numero == ErrorInforme::kDispositivo) texto = QStringLiteral("Error en la generación del archivo texto");
  if (error.numero == ErrorInforme::kCancelado) texto = QStringLiteral("La generación del archivo texto fue cancelada");
  return {texto, plataforma::vbQuestion, QString(), false};
}

// The row's columns in the file's order: the description moved to the end.
QString Linea() {
  QStringList campos;
  for (int c : {1, 2, 3, 4, 5, 7, 8, 9, 10, 6}) campos.append(Funciones_Varias::DevuelvaColumna(c).trimmed());
  return LineaComas::Linea(campos);
}

// The e-mail file: an account and an address; further fields are no data. Neither value may be
// longer than the procedure's parameter.
const CamposArchivo::Diseno kCorreos{2, true};
const QList<int> kAnchosCorreos{15, 60};

// One line's call, with the depositant and branch before the account and the address; false,
// after showing the procedure's text, when it refused the line.
bool EnvieCorreo(const QStringList& valores) {
  QStringList argumentos;
  for (const QString& valor : valores) argumentos << EncierreEnComillas(valor);
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_AjustaCorreoCuenta ") + argumentos.join(QLatin1Char(',')) +
                      QLatin1Char(',') + EncierreEnComillas(ModUtil::DevuelvaParametro("u")) +
                      QStringLiteral(",'VORTA','CIMACUEN',") + EncierreEnComillas(ModUtil::DevuelvaParametro("e")));
  const bool rechazo = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("1");
  const QString texto = rechazo ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (rechazo) plataforma::MsgBox(texto, plataforma::vbCritical, gTitulo);
  return !rechazo;
}

}  // namespace cimacuen_archivos_cpp

void CIMACUEN::GenereArchivoCuentas() {
  const QString depositante = txDepositante->text().trimmed();
  const QString sucursal = txSucursal->text().trimmed();
  if (SoloTerceros && (depositante.isEmpty() || sucursal.isEmpty()))
    return Avise(QStringLiteral("Favor seleccione un Depositante-Sucursal!"), txDepositante);
  Mensajes->FijeTextoPanel(1, QStringLiteral("Obteniendo información de la base de datos..."));
  repaint();
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_ObtieneCuenta @nem_dep=") +
                      Funciones_Varias::ConviertaValorSql(depositante, true) + QStringLiteral(",@nem_suc=") +
                      Funciones_Varias::ConviertaValorSql(sucursal, true) + QStringLiteral(",@muestraDesc=") +
                      (SoloTerceros ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(",@fuente=0"));
  Mensajes->FijeTextoPanel(1, QString());
  if (!CorridaClasica::HayDatos()) return;
  CorridaClasica corrida(QStringLiteral("ARCHIVO"), cimacuen_archivos_cpp::Palabras);
  corrida.PalabrasArchivo = PalabrasError::EscrituraArchivo;
  corrida.Ejecute([&] {
    Mensajes->FijeTextoPanel(1, QStringLiteral("Generando el archivo texto ..."));
    CorridaClasica::AviseTransferidos(corrida.EscribaArchivo(CorridaClasica::kArchivoAscii,
                                                             ModUtil::DevuelvaParametro("t") + QStringLiteral(".TXT"),
                                                             cimacuen_archivos_cpp::kEncabezado,
                                                             cimacuen_archivos_cpp::Linea));
  });
  ModUtil::CanceleResultados();
  Mensajes->FijeTextoPanel(1, QString());
}

// Every line with an account and an address is sent and counted, refused or not; a refusal is
// shown as it comes and the load goes on. A value longer than its parameter is refused by line
// before it is sent, and a file none of whose lines the procedure took says that nothing was
// loaded.
void CIMACUEN::CargueCorreos() {
  const QString depositante = txDepositante->text().trimmed();
  if (depositante.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe indicar custodio al que se van a cargar y realizar ajustes"),
                       plataforma::vbCritical);
    if (txDepositante->isEnabled()) txDepositante->setFocus();
    return;
  }
  const QString nombre =
      CIUTARCH::Escoja(this, QStringLiteral("CUENTAS") + ModUtil::DevuelvaParametro("t") + QStringLiteral(".csv"),
                       QStringLiteral("*.csv"), QStringLiteral("Archivo para ajustar correos electrónicos a cuentas"));
  if (nombre.isEmpty()) return;
  const ArchivoTexto::Lectura archivo = ArchivoTexto::LeaLineas(nombre);
  if (!archivo.ok) return void(plataforma::MsgBox(archivo.error, plataforma::vbCritical, gTitulo));
  plataforma::FijePuntero(plataforma::vbHourglass);
  int cantidad = 0, aplicados = 0;
  for (int i = 0; i < archivo.lineas.size(); ++i) {
    QApplication::processEvents();
    const QStringList campos = CamposArchivo::Lea(archivo.lineas[i], cimacuen_archivos_cpp::kCorreos).campos;
    const QString cuenta = NumeroCuentaArchivo::Cuenta(campos[0]);
    const QString correo = campos[1];
    if (cuenta.isEmpty() || correo.isEmpty()) continue;
    if (const QString largo = CamposArchivo::Largos({cuenta, correo}, cimacuen_archivos_cpp::kAnchosCorreos);
        !largo.isEmpty()) {
      plataforma::MsgBox(QStringLiteral("Línea ") + QString::number(i + 1) + QStringLiteral(": rechazada, ") + largo,
                         plataforma::vbCritical, gTitulo);
      continue;
    }
    ++cantidad;
    aplicados += cimacuen_archivos_cpp::EnvieCorreo({depositante, txSucursal->text().trimmed(), cuenta, correo});
  }
  if (aplicados == 0) {
    plataforma::FijePuntero(plataforma::vbDefault);
    return void(plataforma::MsgBox(CamposArchivo::NadaCargado(), plataforma::vbCritical));
  }
  plataforma::MsgBox(QStringLiteral("Total de registros procesados ") + QString::number(cantidad));
  plataforma::FijePuntero(plataforma::vbDefault);
}
