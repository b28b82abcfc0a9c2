// The account screen's two files: the depositant's accounts written as a comma file, and a file
// of account numbers and e-mail addresses loaded into the accounts.
#include <QApplication>
#include <QLineEdit>

#include "foundation/ArchivoTexto.h"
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
// shown as it comes and the load goes on.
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
  int cantidad = 0;
  for (const QString& linea : archivo.lineas) {
    QApplication::processEvents();
    const QStringList campos = linea.split(QLatin1Char(','));
    const QString cuenta = NumeroCuentaArchivo::Cuenta(campos.value(0).trimmed());
    const QString correo = campos.value(1).trimmed();
    if (cuenta.isEmpty() || correo.isEmpty()) continue;
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_AjustaCorreoCuenta ") + EncierreEnComillas(depositante) +
                        QLatin1Char(',') + EncierreEnComillas(txSucursal->text().trimmed()) + QLatin1Char(',') +
                        EncierreEnComillas(cuenta) + QLatin1Char(',') + EncierreEnComillas(correo) + QLatin1Char(',') +
                        EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + QStringLiteral(",'VORTA','CIMACUEN',") +
                        EncierreEnComillas(ModUtil::DevuelvaParametro("e")));
    ++cantidad;
    const bool rechazo = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("1");
    const QString texto = rechazo ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
    ModUtil::CanceleResultados();
    if (rechazo) plataforma::MsgBox(texto, plataforma::vbCritical, gTitulo);
  }
  plataforma::MsgBox(QStringLiteral("Total de registros procesados ") + QString::number(cantidad));
  plataforma::FijePuntero(plataforma::vbDefault);
}
