// The printout itself: the procedure's rows, a block of 35 lines per instruction and the
// comma file of the rows.
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>

#include "foundation/ArchivoInforme.h"
#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIINININ.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace ciininin_impresion_cpp {

constexpr int kAncho = 80;
constexpr int kColumnas = 39;
constexpr int kColumnasArchivo = 20;
const QString kSalto = QStringLiteral("\r\n");
const QString kImpresora = QStringLiteral("IMPRESORA");
const QString kPantalla = QStringLiteral("PANTALLA");
const QString kMonto = QStringLiteral("#,###,###,###.00");

// Column n (from 1) of a row.
QString C(const QStringList& r, int n) { return r.value(n - 1); }

QString Monto(const QString& valor, const QString& mascara = kMonto) {
  return ModUtil::FormateeConMascara(ModUtil::LeaNumeroInicial(valor.trimmed()), mascara);
}

QString Tres(const QString& izquierda, const QString& centro, const QString& derecha) {
  return Funciones_Varias::ArmeLineaTresPartes(izquierda, centro, derecha, kAncho);
}

// A text box's whole number, or `siNo` when it holds none.
QString Entero(const QLineEdit* caja, const QString& siNo) {
  bool ok = false;
  const qint32 n = caja->text().trimmed().toInt(&ok);
  return ok ? QString::number(n) : siNo;
}

QString FechaONula(const QLineEdit* caja) {
  QString fecha = caja->text().trimmed();
  if (fecha.isEmpty() || !Funciones_Varias::NormaliceFecha(fecha, false)) return QStringLiteral("null");
  return QLatin1Char('\'') + Funciones_Varias::ConviertaFechaSql(fecha) + QLatin1Char('\'');
}

QString TextoONulo(const QLineEdit* caja) {
  const QString t = caja->text().trimmed();
  return t.isEmpty() ? QStringLiteral("null") : ModUtil::EncierreEnComillas(t);
}

bool EsCompra(const QString& t) { return t == QLatin1String("41") || t == QLatin1String("4F"); }
bool EsVenta(const QString& t) { return t == QLatin1String("51") || t == QLatin1String("5F"); }
bool EsDeposito(const QString& t) { return QStringList{"10", "1C", "1R", "1D", "1F"}.contains(t); }

}  // namespace ciininin_impresion_cpp

QString CIINININ::DescribaEstado(const QString& estado) {
  const QString e = estado.trimmed();
  if (e == QLatin1String("I")) return QStringLiteral("INCLUÍDA");
  if (e == QLatin1String("A")) return QStringLiteral("AUTORIZADA");
  if (e == QLatin1String("E")) return QStringLiteral("ENVIADA");
  if (e == QLatin1String("C")) return QStringLiteral("CERRADA");
  if (e == QLatin1String("N")) return QStringLiteral("ANULADA");
  return QStringLiteral("*******");
}

QString CIINININ::Sentencia() const {
  // The custodian goes as its whole number: the typed text never reaches the statement.
  bool ok = false;
  const qint32 custodio = txCustodio->text().trimmed().toInt(&ok);
  const QStringList partes = {
      QStringLiteral("execute custodia..sp_INT_InformeInstIndividual"),
      QStringLiteral(" @criterio=") + (opInstruccion->isChecked() ? QStringLiteral("0") : QStringLiteral("1")),
      QStringLiteral(",@fecha_desde=") + ciininin_impresion_cpp::FechaONula(txFecDesde),
      QStringLiteral(",@fecha_hasta=") + ciininin_impresion_cpp::FechaONula(txFecHasta),
      QStringLiteral(",@instr_desde=") + ciininin_impresion_cpp::Entero(txInsDesde, QStringLiteral("0")),
      QStringLiteral(",@instr_hasta=") + ciininin_impresion_cpp::Entero(txInsHasta, QStringLiteral("0")),
      QStringLiteral(",@depositante=") + ciininin_impresion_cpp::TextoONulo(txDepositante),
      QStringLiteral(",@sucursal=") + ciininin_impresion_cpp::TextoONulo(txSucursal),
      QStringLiteral(",@custodio=") + (ok && custodio > 0 ? QString::number(custodio) : QStringLiteral("null")),
      QStringLiteral(",@reimpresion=") + (seReimpresion->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
      QStringLiteral(",@ignorar_nulas=") + (seIgnorarNulas->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))};
  return partes.join(ciininin_impresion_cpp::kSalto);
}

void CIINININ::GenereImpresion() {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  ModUtil::EjecuteSql(Sentencia());
  filas_.clear();
  Instrucciones->Limpie();
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= ciininin_impresion_cpp::kColumnas; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    filas_.push_back(fila);
    Instrucciones->AgregueFila(fila);
  }
  if (filas_.empty()) {
    plataforma::MsgBox(QStringLiteral("No hay datos para el informe solicitado"), plataforma::vbCritical,
                       QStringLiteral("No se puede imprimir"));
    return;
  }
  // The instruction's number goes bare into the statements of its detail and its mark.
  for (const QStringList& fila : filas_)
    if (ModUtil::EnteroSql(ciininin_impresion_cpp::C(fila, 6)).isEmpty()) {
      plataforma::MsgBox(QStringLiteral("La instrucción [") + ciininin_impresion_cpp::C(fila, 6).trimmed() +
                             QStringLiteral("] no tiene un número válido"),
                         plataforma::vbCritical, QStringLiteral("No se puede imprimir"));
      return;
    }
  const DestinoInforme destino = gDestino;
  CorridaClasica corrida(destino, PalabrasError::DestinoPrimero);
  corrida_ = &corrida;
  std::vector<QString> impresas;
  const bool bien = corrida.Ejecute([&] {
    if (destino != ciininin_impresion_cpp::kImpresora && destino != ciininin_impresion_cpp::kPantalla) return ExporteArchivo();
    corrida.PrepareDestino();
    const QFont letra = CERUTINA::LetraReporte(gLetraInforme, 10, gNegrita, gCursiva, gTachada, gSubrayada);
    if (destino == ciininin_impresion_cpp::kImpresora)
      plataforma::ImpresoraPrograma().FijeLetra(letra);
    else
      CEREPORT::Cargue().FijeLetra(letra);
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
      ImprimaInstruccion(i);
      const QString marca = QStringLiteral("update INT_INSTRUCCION set impresa='S'") + ciininin_impresion_cpp::kSalto +
                            QStringLiteral("where instruccion=") + ciininin_impresion_cpp::C(filas_[i], 6).trimmed();
      // The viewer marks what it was given; the printer only once its document ended well.
      if (destino == ciininin_impresion_cpp::kPantalla)
        ModUtil::EjecuteSql(marca);
      else
        impresas.push_back(marca);
    }
    corrida.Termine();
  });
  corrida_ = nullptr;
  if (bien)
    for (const QString& marca : impresas) ModUtil::EjecuteSql(marca);
}

// The rows' first 20 columns, one line each, into a file put in place only when whole.
void CIINININ::ExporteArchivo() {
  const QString ruta = CERUTINA::EscojaArchivoInforme(CorridaClasica::kArchivoAscii, CERUTINA::CarpetaInformes(),
                                                      CorridaClasica::NombreConEmpresa(QStringLiteral("MEN.TXT")));
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  ArchivoInforme archivo(ruta);
  for (const QStringList& fila : filas_) {
    QStringList valores;
    for (int c = 0; c < ciininin_impresion_cpp::kColumnasArchivo; ++c) valores << fila.value(c);
    archivo.Escriba(LineaComas::Linea(valores));
  }
  archivo.Confirme();
  CorridaClasica::AviseTransferidos(static_cast<int>(filas_.size()));
}

void CIINININ::EscribaLineaInstruccion(const QString& linea) {
  if (gDestino == ciininin_impresion_cpp::kImpresora) {
    if (lineas_ > 35) CambiePagina();
    corrida_->Escriba(QString(6, QLatin1Char(' ')) + linea, false);
  } else {
    corrida_->Escriba(linea, false);
  }
  ++lineas_;
}

void CIINININ::CambiePagina() {
  lineas_ = 0;
  EncabezadoInstruccion(ciininin_impresion_cpp::kAncho, pagina_);
}

void CIINININ::EncabezadoInstruccion(int ancho, int& pagina) {
  ++pagina;
  lineas_ = 0;
  const QStringList& r = filas_[static_cast<std::size_t>(indice_)];
  const QString raya(ancho, QLatin1Char('='));
  const auto tres = [ancho](const QString& i, const QString& c, const QString& d) {
    return Funciones_Varias::ArmeLineaTresPartes(i, c, d, ancho);
  };
  const QString operacion = ciininin_impresion_cpp::C(r, 10).trimmed();
  EscribaLineaInstruccion(raya);
  EscribaLineaInstruccion(tres(gNombreEmpresa, QString(), CERUTINA::FechaServidorPantalla()));
  EscribaLineaInstruccion(tres(QStringLiteral("CIINININ"), gTitulo, CERUTINA::HoraServidorEncabezado()));
  EscribaLineaInstruccion(tres(QStringLiteral("INSTRUCCIÓN MERCADO INTERNACIONAL"), QString(),
                               QStringLiteral("PÁGINA: ") + QString::number(pagina)));
  EscribaLineaInstruccion(raya);
  EscribaLineaInstruccion(tres(ciininin_impresion_cpp::C(r, 8).trimmed() + QStringLiteral(" [") + ciininin_impresion_cpp::C(r, 7) + QLatin1Char(']'), QString(),
                               QStringLiteral("NÚMERO DE INSTRUCCIÓN: ") +
                                   ModUtil::FormateeConMascara(ciininin_impresion_cpp::C(r, 6).trimmed(), QStringLiteral("###,###"))));
  EscribaLineaInstruccion(tres(Funciones_Varias::EscribaFechaLarga(ciininin_impresion_cpp::C(r, 9).trimmed(), true), QString(),
                               operacion.isEmpty() ? QString() : QStringLiteral("NÚMERO DE REFERENCIA: ") + operacion));
  EscribaLineaInstruccion(QString());
  EscribaLineaInstruccion(tres(QStringLiteral("CUSTODIO INTERNACIONAL: [") + ciininin_impresion_cpp::C(r, 4).trimmed() + QStringLiteral("] ") +
                                   ciininin_impresion_cpp::C(r, 5).trimmed(),
                               QString(), QStringLiteral("CUENTA: ") + ciininin_impresion_cpp::C(r, 11)));
  EscribaLineaInstruccion(tres(QStringLiteral("DEPOSITANTE: [") + ciininin_impresion_cpp::C(r, 1).trimmed() + QStringLiteral("] ") +
                                   ciininin_impresion_cpp::C(r, 2).trimmed(),
                               QString(), QStringLiteral("SUCURSAL: ") + ciininin_impresion_cpp::C(r, 3)));
  EscribaLineaInstruccion(QString());
}

void CIINININ::ImprimaInstruccion(int i) {
  indice_ = i;
  const QStringList& r = filas_[static_cast<std::size_t>(i)];
  const QString tipo = ciininin_impresion_cpp::C(r, 34).mid(1).trimmed();
  const QString comentario = ciininin_impresion_cpp::C(r, 39).trimmed();
  QString notas = comentario.isEmpty() ? QString() : QStringLiteral("NOTAS: ") + comentario;
  pagina_ = 0;
  EncabezadoInstruccion(ciininin_impresion_cpp::kAncho, pagina_);
  if (ciininin_impresion_cpp::EsCompra(tipo) || ciininin_impresion_cpp::EsVenta(tipo))
    ImprimaCompraOVenta(r, ciininin_impresion_cpp::EsVenta(tipo));
  else if (tipo == QLatin1String("90") || ciininin_impresion_cpp::EsDeposito(tipo))
    ImprimaEfectivo(r, tipo == QLatin1String("90"));
  while (!notas.isEmpty()) EscribaLineaInstruccion(Funciones_Varias::CorteLinea(notas, ciininin_impresion_cpp::kAncho));
  while (lineas_ < 32) EscribaLineaInstruccion(QString());
  const QString autoriza = ciininin_impresion_cpp::C(r, 24).trimmed(), anula = ciininin_impresion_cpp::C(r, 25).trimmed(), cierre = ciininin_impresion_cpp::C(r, 26).trimmed();
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("INCLUÍDA: ") + ciininin_impresion_cpp::C(r, 23).trimmed(),
                               QStringLiteral("AUTORIZADA: ") + autoriza + QStringLiteral("  ANULADA: ") + anula,
                               QStringLiteral("CIERRE: ") + cierre));
  while (lineas_ < 34) EscribaLineaInstruccion(QString());
  EscribaLineaInstruccion(QString(ciininin_impresion_cpp::kAncho, QLatin1Char('=')));
  // Two instructions to a sheet.
  const int ultima = static_cast<int>(filas_.size()) - 1;
  if (gDestino == ciininin_impresion_cpp::kImpresora && i > 0 && (i % 2 == 1 || i == ultima)) corrida_->SaltePagina();
}

void CIINININ::ImprimaCompraOVenta(const QStringList& r, bool venta) {
  const QString n = ciininin_impresion_cpp::C(r, 6).trimmed();
  ModUtil::EjecuteSql(
      (venta ? QStringLiteral("select d.operacion, d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial") + ciininin_impresion_cpp::kSalto +
                   QStringLiteral("from custodia..INT_DETALLE_VENTAS d, marbo..CECUENTA c")
             : QStringLiteral("select d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial") + ciininin_impresion_cpp::kSalto +
                   QStringLiteral("from custodia..INT_DETALLE_COMPRAS d, marbo..CECUENTA c")) +
      ciininin_impresion_cpp::kSalto + QStringLiteral("where d.nem_dep=c.nem_dep") + ciininin_impresion_cpp::kSalto + QStringLiteral("and d.nem_suc=c.nem_suc") +
      ciininin_impresion_cpp::kSalto + QStringLiteral("and d.cod_cta=c.cod_cta") + ciininin_impresion_cpp::kSalto + QStringLiteral("and d.cod_sub=c.cod_sub") + ciininin_impresion_cpp::kSalto +
      QStringLiteral("and d.instruccion=") + n);
  std::vector<QStringList> clientes;
  while (Funciones_Varias::HayFila()) {
    QStringList c;
    for (int k = 1; k <= (venta ? 4 : 3); ++k) c << Funciones_Varias::DevuelvaColumna(k);
    clientes.push_back(c);
  }
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("CONTRAPARTE: [") + ciininin_impresion_cpp::C(r, 12).trimmed() + QStringLiteral("] ") + ciininin_impresion_cpp::C(r, 13),
                               QString(), QStringLiteral("NÚMERO DE ISIN: ") + ciininin_impresion_cpp::C(r, 14)));
  EscribaLineaInstruccion(QString(9, QLatin1Char(' ')) + QStringLiteral("INSTRUMENTO: [") +
                          CERUTINA::AjusteIzquierda(ciininin_impresion_cpp::C(r, 37), 5) + QStringLiteral("] ") + ciininin_impresion_cpp::C(r, 38));
  EscribaLineaInstruccion(QString(9, QLatin1Char(' ')) + QStringLiteral("ENTE EMISOR: [") +
                          CERUTINA::AjusteIzquierda(ciininin_impresion_cpp::C(r, 35), 5) + QStringLiteral("] ") + ciininin_impresion_cpp::C(r, 36));
  EscribaLineaInstruccion(
      ciininin_impresion_cpp::Tres(QStringLiteral("MONEDA: ") + ciininin_impresion_cpp::C(r, 16).trimmed(),
           QStringLiteral("PRECIO NEGOCIADO: ") +
               ciininin_impresion_cpp::Monto(ciininin_impresion_cpp::C(r, 17), venta ? QStringLiteral("###,###.00") : QStringLiteral("###,###.0000")),
           QStringLiteral("ESTADO: ") + DescribaEstado(ciininin_impresion_cpp::C(r, 20))));
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("FECHA ESTIMADA DE CIERRE: ") + ciininin_impresion_cpp::C(r, 19), QString(),
                               QStringLiteral("FECHA DE NEGOCIACIÓN: ") + ciininin_impresion_cpp::C(r, 18)));
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("VALOR NOMINAL: ") + ciininin_impresion_cpp::Monto(ciininin_impresion_cpp::C(r, 21)), QString(),
                               QStringLiteral("MONTO A CANCELAR: ") + ciininin_impresion_cpp::Monto(ciininin_impresion_cpp::C(r, 22))));
  EscribaLineaInstruccion(CERUTINA::Centre(
      venta ? QStringLiteral("--------------------DISTRIBUCIÓN DE LA VENTA ENTRE CLIENTES---------------------")
            : QStringLiteral("--------------------DISTRIBUCIÓN DE LA COMPRA ENTRE CLIENTES--------------------"),
      ciininin_impresion_cpp::kAncho));
  EscribaLineaInstruccion(
      venta ? QStringLiteral("     OPERACIÓN    CÓDIGO Y NOMBRE DEL CLIENTE                VALOR NOMINAL           ")
            : QStringLiteral("             CÓDIGO Y NOMBRE DEL CLIENTE                VALOR NOMINAL           "));
  const bool restringido = Funciones_Varias::EsBolsaORegulador();
  for (const QStringList& c : clientes) {
    const int k = venta ? 1 : 0;
    const QString nombre = restringido ? QStringLiteral("* Acceso restringido *") : c.value(k + 1);
    const QString resto = CERUTINA::AjusteIzquierda(c.value(k), 6) + QLatin1Char(' ') +
                          CERUTINA::AjusteIzquierda(nombre, 35) + QLatin1Char(' ') + ciininin_impresion_cpp::Monto(c.value(k + 2));
    EscribaLineaInstruccion(venta ? QString(5, QLatin1Char(' ')) + CERUTINA::AjusteIzquierda(c.value(0), 12) +
                                        QLatin1Char(' ') + resto
                                  : QString(13, QLatin1Char(' ')) + resto);
  }
  EscribaLineaInstruccion(QString(ciininin_impresion_cpp::kAncho, QLatin1Char('-')));
}

void CIINININ::ImprimaEfectivo(const QStringList& r, bool retiro) {
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("MONEDA: ") + ciininin_impresion_cpp::C(r, 16).trimmed(), QString(),
                               QStringLiteral("ESTADO: ") + DescribaEstado(ciininin_impresion_cpp::C(r, 20))));
  EscribaLineaInstruccion(ciininin_impresion_cpp::Tres(QStringLiteral("FECHA ESTIMADA DE CIERRE: ") + ciininin_impresion_cpp::C(r, 19), QString(),
                               (retiro ? QStringLiteral("MONTO A RETIRAR: ") : QStringLiteral("MONTO DEPOSITADO: ")) +
                                   ciininin_impresion_cpp::Monto(ciininin_impresion_cpp::C(r, 22))));
  if (!retiro) return;
  const QString banco = ciininin_impresion_cpp::C(r, 27).trimmed();
  gLinea = QStringLiteral("DINERO SERÁ DEPOSITADO EN CUENTA NO. ") +
           (banco.isEmpty() ? ciininin_impresion_cpp::C(r, 33) + QStringLiteral(" DEL BANCO ") + ciininin_impresion_cpp::C(r, 29) + QLatin1Char('-') + ciininin_impresion_cpp::C(r, 30) +
                                  QLatin1Char('-') + ciininin_impresion_cpp::C(r, 31) + QLatin1Char('-') + ciininin_impresion_cpp::C(r, 32)
                            : ciininin_impresion_cpp::C(r, 28) + QStringLiteral(" DEL BANCO ") + banco);
  EscribaLineaInstruccion(CERUTINA::Centre(gLinea, ciininin_impresion_cpp::kAncho));
}
