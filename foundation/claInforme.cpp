#include "foundation/claInforme.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include "foundation/CEREPORT.h"
#include "foundation/CETBAR.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/PanelesEstado.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace cla_informe_cpp {

const QString kImpresora = QStringLiteral("IMPRESORA");
const QString kPantalla = QStringLiteral("PANTALLA");
const QString kArchivo = QStringLiteral("ARCHIVO");
const QString kCopia = QStringLiteral("COPIA");
const QString kTransferidos = QStringLiteral(" registros transferidos exitosamente");
constexpr int kFilasPorAviso = 500;

// Page numbers as the English locale groups them; the locale is built once.
const QLocale kIngles(QLocale::English);

}  // namespace cla_informe_cpp

claInforme::claInforme() = default;
claInforme::~claInforme() {
  if (copia_ && gArchivoInforme == copia_->Dispositivo()) gArchivoInforme = nullptr;
}

QString claInforme::NombreForma() const {
  return forma && forma->Ventana() ? forma->Ventana()->objectName() : QString();
}

void claInforme::InicioClase() {
  if (BarraMenu) CETBAR::AplaneBarra(BarraMenu);
  hayBarraEstado_ = PanelesEstado::Prepare(BarraEstado, NombreForma());
}

void claInforme::Anuncie(const QString& MENSAJE) {
  if (hayBarraEstado_) PanelesEstado::Anuncie(BarraEstado, MENSAJE);
}

void claInforme::OpcionMenu(const QString& Button) {
  if (!forma || !forma->Ventana()) return;  // the engine works for a report form
  const QString clave = Button.toLower();
  if (clave == QLatin1String("salir")) {
    forma->Ventana()->close();
    return;
  }
  Anuncie(QString());
  if (clave == QLatin1String("imprimir"))
    Destino = cla_informe_cpp::kImpresora;
  else if (clave == QLatin1String("visualizar"))
    Destino = cla_informe_cpp::kPantalla;
  else if (clave == QLatin1String("ascii"))
    Destino = cla_informe_cpp::kArchivo;
  else if (clave == QLatin1String("copia"))
    Destino = cla_informe_cpp::kCopia;
  Anuncie(QStringLiteral("Obteniendo la información para el informe..."));
  if (forma->infObtieneDatosInforme()) {
    Anuncie(QStringLiteral("Generando el informe ..."));
    try {
      forma->infGeneraInforme();
    } catch (ErrorInforme& error) {
      DescarteSalida();
      ProceseError(error);
    }
  } else {
    MuestreSinDatos();
  }
  Anuncie(QString());
}

void claInforme::MuestreSinDatos() {
  if (NombreForma() != QLatin1String("CIINMOAC")) {
    plataforma::MsgBox(QStringLiteral("No existe información para mostrar en el informe."));
    return;
  }
  const auto* accionista = forma->Ventana()->findChild<QLineEdit*>(QStringLiteral("txtNum_acc"));
  if (!accionista || accionista->text().isEmpty()) return;
  plataforma::MsgBox(
      QStringLiteral("Este cliente no tiene acciones con las condiciones consultadas. ") +
      QLatin1Char('\n') +
      QStringLiteral("                          Muchas Gracias.                          "));
}

QFont claInforme::LetraInforme() const {
  return CERUTINA::LetraReporte(NombreLetra, TamañoLetra, Negrita, Itálica, Sobre, Subrayada);
}

bool claInforme::AbraImpresora() {
  plataforma::Impresora& impresora = plataforma::ImpresoraPrograma();
  impresora.Termine();
  impresora.FijeOrientacion(orientacion_ == 2);
  impresora.FijeLetra(LetraInforme());
  impresora.Printer().setCopyCount(1);
  if (!plataforma::MuestreDialogoImpresora(impresora.Printer())) {
    ErrorInforme e{kImpresionCancelada, QString()};
    ProceseError(e);
    return false;
  }
  return true;
}

bool claInforme::AbraCopia() {
  const QString elegido = CERUTINA::EscojaArchivoInforme(
      QStringLiteral("Escriba el nombre del archivo texto"), CERUTINA::CarpetaInformes(),
      QStringLiteral("Informe.txt"), QStringLiteral("Archivos texto (*.txt)|*.txt"));
  if (elegido.isEmpty()) {
    ErrorInforme e{kImpresionCancelada, QString()};
    ProceseError(e);
    return false;
  }
  NombreArchivo = elegido;
  try {
    copia_ = std::make_unique<ArchivoInforme>(NombreArchivo);
  } catch (ErrorInforme& e) {
    ProceseError(e);
    return false;
  }
  gArchivoInforme = copia_->Dispositivo();
  return true;
}

bool claInforme::InicioInforme() {
  if (Destino == cla_informe_cpp::kImpresora) return AbraImpresora();
  if (Destino == cla_informe_cpp::kCopia) return AbraCopia();
  if (Destino == cla_informe_cpp::kPantalla) {
    CEREPORT::Descargue();
    CEREPORT::Cargue().FijeLetra(LetraInforme());
  }
  return true;
}

void claInforme::encabezado(std::int16_t Indices, const QString& Hilera) {
  if (Indices >= 1 && Indices <= 8) encabezados_[Indices - 1] = Hilera;
}

bool claInforme::PaginaEnRango() const {
  return (PaginaDesde <= 0 || ContadorPaginas >= PaginaDesde) &&
         (PaginaHasta <= 0 || ContadorPaginas <= PaginaHasta);
}

void claInforme::Escriba(const QString& linea) {
  if (Destino == cla_informe_cpp::kArchivo) return;
  if (copia_ && Destino == cla_informe_cpp::kCopia) {
    copia_->Escriba(linea);  // throws the file's failure
    return;
  }
  if (CERUTINA::EscribaLinea(linea, Destino)) return;
  throw ErrorInforme{Destino == cla_informe_cpp::kCopia ? ErrorInforme::kAccesoArchivo : kImpresoraApagada, {}};
}

void claInforme::EscribaConSangria(QStringView linea) {
  const qsizetype sangria = std::max<qsizetype>(Sangria, 0);
  if (copia_ && Destino == cla_informe_cpp::kCopia) {
    copia_->Escriba(linea, sangria);  // the copy puts the margin before the line's bytes itself
    return;
  }
  // One text kept from line to line: a report of many lines allocates none for its margin.
  conSangria_.resize(sangria + linea.size());
  QChar* texto = conSangria_.data();
  std::fill_n(texto, sangria, QLatin1Char(' '));
  std::copy_n(linea.data(), linea.size(), texto + sangria);
  Escriba(conSangria_);
}

void claInforme::DescarteSalida() {
  if (copia_) {
    if (gArchivoInforme == copia_->Dispositivo()) gArchivoInforme = nullptr;
    copia_.reset();
  }
  if (Destino == cla_informe_cpp::kImpresora) plataforma::ImpresoraPrograma().Descarte();
  if (Destino == cla_informe_cpp::kPantalla) CEREPORT::Descargue();
}

void claInforme::EscribaLineasEnBlanco(int cantidad) {
  for (int i = 0; i < cantidad; ++i) Escriba(QString());
}

void claInforme::ImprimaLinea(const QString& Linea, std::int16_t Cantidad, bool ControlePosicion) {
  ImprimaLinea(QStringView(Linea), Cantidad, ControlePosicion);
}

void claInforme::ImprimaLinea(QStringView Linea, std::int16_t Cantidad, bool ControlePosicion) {
  for (int i = 0; i < Cantidad; ++i) {
    if (ControlePosicion && ContadorLineas > LineasPorPagina) AvancePagina(false);
    if (PaginaEnRango()) {
      ImprimioAlgo = true;
      EscribaConSangria(Linea);
    }
    ++ContadorLineas;
  }
}

void claInforme::ImprimaMemo(const QString& Comentario) {
  QString resto = Comentario;
  while (!resto.isEmpty()) ImprimaLinea(Funciones_Varias::CorteLinea(resto, CantidadColumnas));
}

void claInforme::AvancePagina(bool SoloElPie) {
  if (PaginaEnRango()) {
    if (Destino == cla_informe_cpp::kImpresora || Destino == cla_informe_cpp::kCopia)
      EscribaLineasEnBlanco(LineasPorPagina - ContadorLineas - 1);
    else if (Destino == cla_informe_cpp::kPantalla)
      EscribaLineasEnBlanco(3);
    EscribaConSangria(CabeceraActual().regla);
    if (InformeTradicional) {
      Escriba(QString());
    } else {
      const QString pagina = QStringLiteral("PÁGINA: ") + cla_informe_cpp::kIngles.toString(ContadorPaginas);
      EscribaConSangria(
          Funciones_Varias::ArmeLineaTresPartes(AhoraLocal(), QString(), pagina, CantidadColumnas));
    }
    if (Destino == cla_informe_cpp::kImpresora)
      plataforma::ImpresoraPrograma().NuevaPagina();
    else if (Destino == cla_informe_cpp::kCopia && copia_)
      copia_->EscribaBytes("\f");
  }
  if (SoloElPie) return;
  if (!InformeTradicional) {
    EncabezadoGeneral();
    return;
  }
  forma->infLleneEncabezado();
  CERUTINA::ImprimaEncabezado(NombreForma(), gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4,
                              gEncabezado5, gEncabezado6, gEncabezado7, gEncabezado8, gEncabezado9,
                              gEncabezado10, CantidadColumnas, Destino, ContadorPaginas,
                              ContadorLineas);
}

void claInforme::EncabezadoGeneral() {
  ++ContadorPaginas;
  ContadorLineas = 0;
  ImprimaLinea(QString(), 2, false);
  const bool impresora = Destino == cla_informe_cpp::kImpresora && PaginaEnRango();
  plataforma::Impresora& printer = plataforma::ImpresoraPrograma();
  QFont letra = impresora ? LetraInforme() : QFont();  // a font is built only for the printer
  if (impresora) {
    letra.setBold(false);
    printer.FijeLetra(letra);
  }
  const Cabecera& cabecera = CabeceraActual();
  ImprimaLinea(cabecera.lineaEmpresa, 1, false);
  if (impresora) {
    QFont titulo(QStringLiteral("Courier New"), 10);
    titulo.setBold(true);
    printer.FijeLetra(titulo);
    const auto ancho = static_cast<std::int16_t>(AnchoTitulo());
    printer.ImprimaLinea(CERUTINA::Centre(Titulo, ancho));
    if (!SubTitulo.isEmpty()) printer.ImprimaLinea(CERUTINA::Centre(SubTitulo, ancho));
    letra.setBold(true);
    printer.FijeLetra(letra);
  } else {
    ImprimaLinea(cabecera.lineaTitulo, 1, false);
    if (!SubTitulo.isEmpty()) ImprimaLinea(cabecera.lineaSubTitulo, 1, false);
  }
  for (int i = 0; i < 6; ++i)
    if (!encabezados_[i].isEmpty()) ImprimaLinea(encabezados_[i], 1, false);
  if (!encabezados_[6].isEmpty() || !encabezados_[7].isEmpty()) {
    const QString& regla = cabecera.regla;
    ImprimaLinea(regla, 1, false);
    for (int i = 6; i < 8; ++i)
      if (!encabezados_[i].isEmpty()) ImprimaLinea(encabezados_[i], 1, false);
    ImprimaLinea(regla, 1, false);
  }
  if (impresora) {
    letra.setBold(Negrita);
    printer.FijeLetra(letra);
  }
}

const claInforme::Cabecera& claInforme::CabeceraActual() {
  Cabecera& c = cabecera_;
  const QString forma = NombreForma();
  if (c.columnas != CantidadColumnas || c.empresa != gNombreEmpresa || c.forma != forma) {
    c.empresa = gNombreEmpresa;
    c.forma = forma;
    c.lineaEmpresa = Funciones_Varias::ArmeLineaTresPartes(gNombreEmpresa, QString(), forma.toUpper(), CantidadColumnas);
  }
  if (c.columnas != CantidadColumnas || c.titulo != Titulo) {
    c.titulo = Titulo;
    c.lineaTitulo = CERUTINA::Centre(Titulo, CantidadColumnas);
  }
  if (c.columnas != CantidadColumnas || c.subTitulo != SubTitulo) {
    c.subTitulo = SubTitulo;
    c.lineaSubTitulo = CERUTINA::Centre(SubTitulo, CantidadColumnas);
  }
  if (c.columnas != CantidadColumnas) c.regla = QString(CantidadColumnas, QLatin1Char('-'));
  c.columnas = CantidadColumnas;
  return c;
}

// The local date and time as "dd/MM/yyyy hh:mm:ss" from the C library, which reads the time
// zone once: Qt's local time asks the system for it again on every call, a cost each page's
// footer paid in reports of hundreds of pages.
const QString& claInforme::AhoraLocal() {
  const std::time_t ahora = std::time(nullptr);
  if (ahora == segundoAhora_) return ahora_;
  std::tm local{};
  localtime_r(&ahora, &local);
  char texto[48];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  segundoAhora_ = ahora;
  ahora_ = QString::fromLatin1(texto);
  return ahora_;
}

bool claInforme::CierreCopia() {
  if (!copia_) return true;
  if (gArchivoInforme == copia_->Dispositivo()) gArchivoInforme = nullptr;
  try {
    copia_->Confirme();
  } catch (ErrorInforme& e) {
    copia_.reset();
    ProceseError(e);
    return false;
  }
  copia_.reset();
  return true;
}

bool claInforme::FinInforme() {
  try {
    AvancePagina(true);
  } catch (ErrorInforme& e) {
    DescarteSalida();
    ProceseError(e);
    return false;
  }
  if (Destino == cla_informe_cpp::kImpresora) {
    if (!plataforma::ImpresoraPrograma().Termine()) {
      ErrorInforme e{kImpresoraApagada, QString()};
      ProceseError(e);
      return false;
    }
  } else if (Destino == cla_informe_cpp::kCopia) {
    return CierreCopia();
  } else if (Destino == cla_informe_cpp::kPantalla) {
    if (ImprimioAlgo) {
      plataforma::MuestreModal(CEREPORT::Cargue());
      CEREPORT::Descargue();
    } else {
      plataforma::MsgBox(QStringLiteral("No hay páginas para presentar"));
    }
  }
  return true;
}

bool claInforme::GenereArchivo(const QString& NotaUsuario, const QString& NombreArchivo,
                               const QString& HileraDatos, const QString& Directorio) {
  const QString carpeta = Directorio.isEmpty() ? CERUTINA::CarpetaInformes() : Directorio;
  const QString elegido = CERUTINA::EscojaArchivoInforme(NotaUsuario, carpeta, NombreArchivo);
  try {
    if (elegido.isEmpty()) throw ErrorInforme{kImpresionCancelada, QString()};
    ArchivoInforme archivo(elegido);
    ContadorLineas = 0;
    if (forma && forma->Ventana()) forma->Ventana()->repaint();
    do {
      ++ContadorLineas;
      if (ContadorLineas % cla_informe_cpp::kFilasPorAviso == 0)
        Anuncie(QString::number(ContadorLineas) + cla_informe_cpp::kTransferidos);
      archivo.Escriba(HileraArchivo(HileraDatos));
    } while (Funciones_Varias::HayFila());
    Anuncie(QString::number(ContadorLineas) + cla_informe_cpp::kTransferidos);
    archivo.Confirme();
  } catch (ErrorInforme& e) {
    ProceseError(e);
    return false;
  }
  CorridaClasica::AviseTransferidos(ContadorLineas);
  return true;
}

QString claInforme::HileraArchivo(const QString& Indices) {
  const int columnas = ModUtil::ConexionCompartida().CantidadColumnas();
  std::vector<int> elegidas;
  if (Indices.trimmed().isEmpty()) {
    for (int c = 1; c <= columnas; ++c) elegidas.push_back(c);
  } else {
    for (const QString& parte : Indices.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const QStringList rango = parte.split(QLatin1Char('-'));
      const int desde = rango.value(0).trimmed().toInt();
      const int hasta = rango.size() > 1 ? rango.value(1).trimmed().toInt() : desde;
      for (int c = desde; c <= hasta; ++c)
        if (c >= 1 && c <= columnas) elegidas.push_back(c);
    }
  }
  QString linea;
  for (int c : elegidas)
    linea += LineaComas::Campo(Funciones_Varias::DevuelvaColumna(c)) + QLatin1Char(',');
  return linea;
}

void claInforme::ProceseError(ErrorInforme& RegistroError) {
  QString texto;
  if (RegistroError.numero == kImpresoraApagada)
    texto = QStringLiteral("Impresora aparentemente apagada, revísela");
  else if (RegistroError.numero == kImpresionCancelada)
    texto = QStringLiteral("Impresión fue cancelada");
  else
    texto = QStringLiteral("Error [") + QString::number(RegistroError.numero) + QLatin1Char(' ') +
            RegistroError.descripcion.trimmed() +
            QStringLiteral("] durante la impresión del informe, favor notifique a MARBO/KTL");
  plataforma::MsgBox(texto, plataforma::vbQuestion, QStringLiteral("Error en impresión"));
  RegistroError = {};
}

QString claInforme::Regla(int n) {
  // Each tenth column's number starts on that column: nine dots, then 10.
  QString regla(std::max(0, n), QLatin1Char('.'));
  for (int columna = 10; columna <= n; columna += 10)
    regla.replace(columna - 1, QString::number(columna).size(), QString::number(columna));
  return regla.left(std::max(0, n));
}
