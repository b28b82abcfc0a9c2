#include "foundation/CorridaClasica.h"

#include "foundation/CEREPORT.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace corrida_clasica_cpp {

const QString kImpresora = QStringLiteral("IMPRESORA");
const QString kPantalla = QStringLiteral("PANTALLA");

const QString kErrorImpresion = QStringLiteral("Error en la impresión, revise la impresora");
const QString kCancelada = QStringLiteral("La impresión fue cancelada");
const QString kOtroError = QStringLiteral("Ha ocurrido un error en la impresión");

// The words of the run-time errors that the process runs name one by one.
QString PalabrasSistema(int numero) {
  switch (numero) {
    case 7: return QStringLiteral("Memoria insuficiente");
    case 9: return QStringLiteral("Indice fuera de rango");
    case 11: return QStringLiteral("División por cero");
    case 52: case 64: case 76: return QStringLiteral("Nombre inválido de archivo");
    case 53: return QStringLiteral("Archivo no existe archivo");
    case 55: return QStringLiteral("Archivo abierto por otra aplicación");
    case 61: return QStringLiteral("Disco lleno");
    case 67: return QStringLiteral("Muchos archivos abiertos");
    case 68: case 71: return QStringLiteral("Unidad inválida o no lista");
    case 70: return QStringLiteral("Acceso denegado");
    default: return QString();
  }
}

}  // namespace corrida_clasica_cpp

namespace PalabrasError {

AvisoError DestinoPrimero(const ErrorInforme& error) {
  QString texto = corrida_clasica_cpp::kOtroError;
  if (error.numero == ErrorInforme::kAccesoDenegado)
    texto = QStringLiteral("Archivo en uso por otro usuario, imposible crearlo");
  else if (error.numero == ErrorInforme::kDispositivo)
    texto = corrida_clasica_cpp::kErrorImpresion;
  else if (error.numero == ErrorInforme::kCancelado)
    texto = corrida_clasica_cpp::kCancelada;
  return {texto, plataforma::vbQuestion, QString(), false};
}

AvisoError ConsultaPrimero(const ErrorInforme& error) {
  QString texto = corrida_clasica_cpp::kOtroError + QLatin1Char(' ') + QString::number(error.numero) +
                  QLatin1Char(' ') + error.descripcion;
  if (error.numero == ErrorInforme::kDispositivo)
    texto = corrida_clasica_cpp::kErrorImpresion;
  else if (error.numero == ErrorInforme::kCancelado)
    texto = corrida_clasica_cpp::kCancelada;
  return {texto, plataforma::vbQuestion, QString(), false};
}

AvisoError Proceso(const ErrorInforme& error) {
  // A printer not ready was asked about already; declining the retry ends the run quietly.
  if (error.numero == ErrorInforme::kDispositivo) return {};
  QString texto = corrida_clasica_cpp::PalabrasSistema(error.numero);
  if (texto.isEmpty())
    texto = QStringLiteral("El proceso no será ejecutado, error: ") + QString::number(error.numero);
  return {texto, plataforma::vbQuestion, gNombreEmpresa, true};
}

AvisoError ArchivoProceso(const ErrorInforme& error) {
  QString texto;
  switch (error.numero) {
    case 57: texto = QStringLiteral("Error de entrada/salida en el dispositivo"); break;
    case 61: texto = QStringLiteral("Disco/diskette lleno"); break;
    case 52: case 64: case 76: case 55: case 67: case 68: case 71: case 70:
      texto = corrida_clasica_cpp::PalabrasSistema(error.numero);
      break;
    default: texto = QStringLiteral("El proceso no será ejecutado");
  }
  return {texto, plataforma::vbExclamation, gNombreEmpresa, false};
}

AvisoError EscrituraArchivo(const ErrorInforme&, const QString& archivo) {
  return {QStringLiteral("Imposible escribir el archivo ") + archivo, plataforma::vbCritical, QString(), false};
}

}  // namespace PalabrasError

const QString CorridaClasica::kArchivoDestino = QStringLiteral("Archivo destino");
const QString CorridaClasica::kArchivoAscii =
    QStringLiteral("Destino y nombre del archivo ASCII a generar");

CorridaClasica::CorridaClasica(DestinoInforme destino, Palabras palabras)
    : destino_(std::move(destino)), palabras_(palabras) {}

CorridaClasica::~CorridaClasica() { Descarte(); }

bool CorridaClasica::Ejecute(const std::function<void()>& cuerpo) {
  try {
    cuerpo();
    return true;
  } catch (const ErrorInforme& error) {
    Descarte();
    MuestreError(PalabrasArchivo && !archivo_.isEmpty() ? PalabrasArchivo(error, archivo_) : palabras_(error));
    return false;
  }
}

void CorridaClasica::Descarte() {
  if (copia_) {
    if (gArchivoInforme == copia_->Dispositivo()) gArchivoInforme = nullptr;
    copia_.reset();  // the half-written file is dropped
  }
  if (destino_ == corrida_clasica_cpp::kImpresora) plataforma::ImpresoraPrograma().Descarte();
  if (destino_ == corrida_clasica_cpp::kPantalla && CEREPORT::Cargado()) CEREPORT::Descargue();
}

void CorridaClasica::MuestreError(const AvisoError& aviso) {
  if (aviso.texto.isEmpty()) return;
  if (aviso.pita) plataforma::Beep();
  plataforma::MsgBox(aviso.texto, aviso.estilo, aviso.titulo);
}

void CorridaClasica::PrepareDestino(Letra letra) {
  if (destino_ == corrida_clasica_cpp::kImpresora)
    PrepareImpresora(letra);
  else if (destino_ == corrida_clasica_cpp::kPantalla)
    PrepareVisor();
}

void CorridaClasica::PrepareImpresora(Letra letra, Orden orden) {
  plataforma::Impresora& impresora = plataforma::ImpresoraPrograma();
  impresora.Termine();  // a document left open by an earlier run is closed first
  const auto dialogo = [&impresora] {
    if (!plataforma::MuestreDialogoImpresora(impresora.Printer()))
      throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  };
  impresora.Printer().setCopyCount(1);
  if (orden == Orden::DialogoPrimero) dialogo();
  impresora.FijeLetra(letra == Letra::Fija
                          ? CERUTINA::LetraReporte(QStringLiteral("Courier New"), 7, gNegrita,
                                                   gCursiva, gTachada, gSubrayada)
                          : CERUTINA::LetraReporteGlobal());
  if (orden == Orden::LetraPrimero) dialogo();
}

void CorridaClasica::PrepareVisor() {
  CEREPORT::Descargue();
  CEREPORT::Cargue().FijeLetra(CERUTINA::LetraReporteGlobal());
}

void CorridaClasica::AbraCopia(const QString& titulo, const QString& nombre) {
  const QString ruta = CERUTINA::EscojaArchivoInforme(titulo, CERUTINA::CarpetaInformes(), nombre);
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  copia_ = std::make_unique<ArchivoInforme>(ruta);
  gArchivoInforme = copia_->Dispositivo();
}

void CorridaClasica::FalloDeSalida() {
  if (copia_) throw copia_->Falla();
  if (destino_ != corrida_clasica_cpp::kImpresora)
    throw ErrorInforme{ErrorInforme::kAccesoArchivo, QStringLiteral("ningún archivo abierto")};
  if (!PregunteReintento || !PregunteReintento())
    throw ErrorInforme{ErrorInforme::kDispositivo, QString()};
  plataforma::ImpresoraPrograma().Reintente();
}

template <typename Texto> void CorridaClasica::EscribaEnDestino(const Texto& linea) {
  while (!CERUTINA::EscribaLinea(linea, destino_)) FalloDeSalida();
}

void CorridaClasica::Escriba(const QString& linea, bool cuente) {
  EscribaEnDestino(linea);
  if (cuente) ++*ContadorLineas;
}

void CorridaClasica::Escriba(QStringView linea, bool cuente) {
  EscribaEnDestino(linea);
  if (cuente) ++*ContadorLineas;
}

void CorridaClasica::Encabece(const QString& nombreForma) {
  if (LleneEncabezado) LleneEncabezado();
  Encabece(nombreForma,
           {gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4, gEncabezado5, gEncabezado6, gEncabezado7,
            gEncabezado8, gEncabezado9, gEncabezado10},
           gAnchoInforme);
}

void CorridaClasica::Encabece(const QString& nombreForma, const std::array<QString, 10>& h, std::int16_t ancho) {
  const std::int16_t pagina = *ContadorPaginas;
  while (!CERUTINA::ImprimaEncabezado(nombreForma, h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], ancho,
                                      destino_, *ContadorPaginas, *ContadorLineas)) {
    *ContadorPaginas = pagina;  // a retried heading keeps its page number
    FalloDeSalida();
  }
}

void CorridaClasica::SaltePagina() {
  if (destino_ == corrida_clasica_cpp::kImpresora) {
    plataforma::ImpresoraPrograma().NuevaPagina();
  } else if (destino_ == corrida_clasica_cpp::kPantalla) {
    for (int i = 0; i < LineasEnBlancoVisor; ++i) EscribaEnDestino(QString());
  } else if (copia_) {
    copia_->EscribaBytes("\f");
  }
}

void CorridaClasica::NuevaPagina(const QString& nombreForma) {
  SaltePagina();
  Encabece(nombreForma);
}

void CorridaClasica::Termine() {
  if (destino_ == corrida_clasica_cpp::kImpresora) {
    if (!plataforma::ImpresoraPrograma().Termine())
      throw ErrorInforme{ErrorInforme::kDispositivo, QString()};
  } else if (destino_ == corrida_clasica_cpp::kPantalla) {
    plataforma::MuestreModal(CEREPORT::Cargue());
    CEREPORT::Descargue();
  } else if (copia_) {
    if (gArchivoInforme == copia_->Dispositivo()) gArchivoInforme = nullptr;
    copia_->Confirme();
    copia_.reset();
  }
}

int CorridaClasica::EscribaArchivo(const QString& titulo, const QString& nombre,
                                   const QString& encabezado,
                                   const std::function<QString()>& lineaDeFila) {
  const QString ruta = CERUTINA::EscojaArchivoInforme(titulo, CERUTINA::CarpetaInformes(), nombre);
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  archivo_ = ruta;
  ArchivoInforme archivo(ruta, CodificacionArchivo);
  if (!encabezado.isEmpty()) archivo.Escriba(encabezado);
  int cantidad = 0;
  do {
    ++cantidad;
    archivo.Escriba(lineaDeFila());
  } while (Funciones_Varias::HayFila());
  archivo.Confirme();
  return cantidad;
}

bool CorridaClasica::HayDatos() {
  if (Funciones_Varias::HayFila()) return true;
  ModUtil::CanceleResultados();
  plataforma::MsgBox(QStringLiteral("No hay datos para el informe solicitado"), plataforma::vbCritical,
                     QStringLiteral("No se puede imprimir"));
  return false;
}

void CorridaClasica::AviseTransferidos(int cantidad) {
  plataforma::MsgBox(QString::number(cantidad) +
                     QStringLiteral(" registros transferidos exitosamente"));
}

QString CorridaClasica::NombreConEmpresa(const QString& sufijo) {
  return ModUtil::DevuelvaParametro("t").trimmed() + sufijo;
}

bool CorridaClasica::PregunteReintentoImpresora() {
  return plataforma::MsgBox(
             QStringLiteral("La impresora no está lista, favor revisar. Desea Reintentar..?"),
             plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
             QStringLiteral("Impresión")) == plataforma::vbYes;
}

bool CorridaClasica::PregunteReintentoImpresoraEmpresa() {
  return plataforma::MsgBox(QStringLiteral(" La impresora no está lista, favor revisar. Desea Reintentar.."),
                            plataforma::vbYesNo + plataforma::vbCritical, gNombreEmpresa) == plataforma::vbYes;
}
