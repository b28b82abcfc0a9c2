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
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIINININ.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace {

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

// A value of the comma file, quoted when it holds a comma, a quote or a line break.
QString ValorArchivo(const QString& valor) {
  if (!valor.contains(QLatin1Char(',')) && !valor.contains(QLatin1Char('"')) && !valor.contains(QLatin1Char('\n')) &&
      !valor.contains(QLatin1Char('\r')))
    return valor;
  QString v = valor;
  v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + v + QLatin1Char('"');
}

bool EsCompra(const QString& t) { return t == QLatin1String("41") || t == QLatin1String("4F"); }
bool EsVenta(const QString& t) { return t == QLatin1String("51") || t == QLatin1String("5F"); }
bool EsDeposito(const QString& t) { return QStringList{"10", "1C", "1R", "1D", "1F"}.contains(t); }

}  // namespace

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
      QStringLiteral(",@fecha_desde=") + FechaONula(txFecDesde),
      QStringLiteral(",@fecha_hasta=") + FechaONula(txFecHasta),
      QStringLiteral(",@instr_desde=") + Entero(txInsDesde, QStringLiteral("0")),
      QStringLiteral(",@instr_hasta=") + Entero(txInsHasta, QStringLiteral("0")),
      QStringLiteral(",@depositante=") + TextoONulo(txDepositante),
      QStringLiteral(",@sucursal=") + TextoONulo(txSucursal),
      QStringLiteral(",@custodio=") + (ok && custodio > 0 ? QString::number(custodio) : QStringLiteral("null")),
      QStringLiteral(",@reimpresion=") + (seReimpresion->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
      QStringLiteral(",@ignorar_nulas=") + (seIgnorarNulas->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))};
  return partes.join(kSalto);
}

void CIINININ::GenereImpresion() {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  ModUtil::EjecuteSql(Sentencia());
  filas_.clear();
  Instrucciones->Limpie();
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= kColumnas; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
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
    if (ModUtil::EnteroSql(C(fila, 6)).isEmpty()) {
      plataforma::MsgBox(QStringLiteral("La instrucción [") + C(fila, 6).trimmed() +
                             QStringLiteral("] no tiene un número válido"),
                         plataforma::vbCritical, QStringLiteral("No se puede imprimir"));
      return;
    }
  const DestinoInforme destino = gDestino;
  CorridaClasica corrida(destino, PalabrasError::DestinoPrimero);
  corrida_ = &corrida;
  std::vector<QString> impresas;
  const bool bien = corrida.Ejecute([&] {
    if (destino != kImpresora && destino != kPantalla) return ExporteArchivo();
    corrida.PrepareDestino();
    const QFont letra = CERUTINA::LetraReporte(gLetraInforme, 10, gNegrita, gCursiva, gTachada, gSubrayada);
    if (destino == kImpresora)
      plataforma::ImpresoraPrograma().FijeLetra(letra);
    else
      CEREPORT::Cargue().FijeLetra(letra);
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
      ImprimaInstruccion(i);
      const QString marca = QStringLiteral("update INT_INSTRUCCION set impresa='S'") + kSalto +
                            QStringLiteral("where instruccion=") + C(filas_[i], 6).trimmed();
      // The viewer marks what it was given; the printer only once its document ended well.
      if (destino == kPantalla)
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
    for (int c = 0; c < kColumnasArchivo; ++c) valores << ValorArchivo(fila.value(c));
    archivo.Escriba(valores.join(QLatin1Char(',')));
  }
  archivo.Confirme();
  CorridaClasica::AviseTransferidos(static_cast<int>(filas_.size()));
}

void CIINININ::EscribaLineaInstruccion(const QString& linea) {
  if (gDestino == kImpresora) {
    if (lineas_ > 35) CambiePagina();
    corrida_->Escriba(QString(6, QLatin1Char(' ')) + linea, false);
  } else {
    corrida_->Escriba(linea, false);
  }
  ++lineas_;
}

void CIINININ::CambiePagina() {
  lineas_ = 0;
  EncabezadoInstruccion(kAncho, pagina_);
}

void CIINININ::EncabezadoInstruccion(int ancho, int& pagina) {
  ++pagina;
  lineas_ = 0;
  const QStringList& r = filas_[static_cast<std::size_t>(indice_)];
  const QString raya(ancho, QLatin1Char('='));
  const auto tres = [ancho](const QString& i, const QString& c, const QString& d) {
    return Funciones_Varias::ArmeLineaTresPartes(i, c, d, ancho);
  };
  const QString operacion = C(r, 10).trimmed();
  EscribaLineaInstruccion(raya);
  EscribaLineaInstruccion(tres(gNombreEmpresa, QString(), CERUTINA::FechaServidorPantalla()));
  EscribaLineaInstruccion(tres(QStringLiteral("CIINININ"), gTitulo, CERUTINA::HoraServidorEncabezado()));
  EscribaLineaInstruccion(tres(QStringLiteral("INSTRUCCIÓN MERCADO INTERNACIONAL"), QString(),
                               QStringLiteral("PÁGINA: ") + QString::number(pagina)));
  EscribaLineaInstruccion(raya);
  EscribaLineaInstruccion(tres(C(r, 8).trimmed() + QStringLiteral(" [") + C(r, 7) + QLatin1Char(']'), QString(),
                               QStringLiteral("NÚMERO DE INSTRUCCIÓN: ") +
                                   ModUtil::FormateeConMascara(C(r, 6).trimmed(), QStringLiteral("###,###"))));
  EscribaLineaInstruccion(tres(Funciones_Varias::EscribaFechaLarga(C(r, 9).trimmed(), true), QString(),
                               operacion.isEmpty() ? QString() : QStringLiteral("NÚMERO DE REFERENCIA: ") + operacion));
  EscribaLineaInstruccion(QString());
  EscribaLineaInstruccion(tres(QStringLiteral("CUSTODIO INTERNACIONAL: [") + C(r, 4).trimmed() + QStringLiteral("] ") +
                                   C(r, 5).trimmed(),
                               QString(), QStringLiteral("CUENTA: ") + C(r, 11)));
  EscribaLineaInstruccion(tres(QStringLiteral("DEPOSITANTE: [") + C(r, 1).trimmed() + QStringLiteral("] ") +
                                   C(r, 2).trimmed(),
                               QString(), QStringLiteral("SUCURSAL: ") + C(r, 3)));
  EscribaLineaInstruccion(QString());
}

void CIINININ::ImprimaInstruccion(int i) {
  indice_ = i;
  const QStringList& r = filas_[static_cast<std::size_t>(i)];
  const QString tipo = C(r, 34).mid(1).trimmed();
  const QString comentario = C(r, 39).trimmed();
  QString notas = comentario.isEmpty() ? QString() : QStringLiteral("NOTAS: ") + comentario;
  pagina_ = 0;
  EncabezadoInstruccion(kAncho, pagina_);
  if (EsCompra(tipo) || EsVenta(tipo))
    ImprimaCompraOVenta(r, EsVenta(tipo));
  else if (tipo == QLatin1String("90") || EsDeposito(tipo))
    ImprimaEfectivo(r, tipo == QLatin1String("90"));
  while (!notas.isEmpty()) EscribaLineaInstruccion(Funciones_Varias::CorteLinea(notas, kAncho));
  while (lineas_ < 32) EscribaLineaInstruccion(QString());
  const QString autoriza = C(r, 24).trimmed(), anula = C(r, 25).trimmed(), cierre = C(r, 26).trimmed();
  EscribaLineaInstruccion(Tres(QStringLiteral("INCLUÍDA: ") + C(r, 23).trimmed(),
                               QStringLiteral("AUTORIZADA: ") + autoriza + QStringLiteral("  ANULADA: ") + anula,
                               QStringLiteral("CIERRE: ") + cierre));
  while (lineas_ < 34) EscribaLineaInstruccion(QString());
  EscribaLineaInstruccion(QString(kAncho, QLatin1Char('=')));
  // Two instructions to a sheet.
  const int ultima = static_cast<int>(filas_.size()) - 1;
  if (gDestino == kImpresora && i > 0 && (i % 2 == 1 || i == ultima)) corrida_->SaltePagina();
}

void CIINININ::ImprimaCompraOVenta(const QStringList& r, bool venta) {
  const QString n = C(r, 6).trimmed();
  ModUtil::EjecuteSql(
      (venta ? QStringLiteral("select d.operacion, d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial") + kSalto +
                   QStringLiteral("from custodia..INT_DETALLE_VENTAS d, marbo..CECUENTA c")
             : QStringLiteral("select d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial") + kSalto +
                   QStringLiteral("from custodia..INT_DETALLE_COMPRAS d, marbo..CECUENTA c")) +
      kSalto + QStringLiteral("where d.nem_dep=c.nem_dep") + kSalto + QStringLiteral("and d.nem_suc=c.nem_suc") +
      kSalto + QStringLiteral("and d.cod_cta=c.cod_cta") + kSalto + QStringLiteral("and d.cod_sub=c.cod_sub") + kSalto +
      QStringLiteral("and d.instruccion=") + n);
  std::vector<QStringList> clientes;
  while (Funciones_Varias::HayFila()) {
    QStringList c;
    for (int k = 1; k <= (venta ? 4 : 3); ++k) c << Funciones_Varias::DevuelvaColumna(k);
    clientes.push_back(c);
  }
  EscribaLineaInstruccion(Tres(QStringLiteral("CONTRAPARTE: [") + C(r, 12).trimmed() + QStringLiteral("] ") + C(r, 13),
                               QString(), QStringLiteral("NÚMERO DE ISIN: ") + C(r, 14)));
  EscribaLineaInstruccion(QString(9, QLatin1Char(' ')) + QStringLiteral("INSTRUMENTO: [") +
                          CERUTINA::AjusteIzquierda(C(r, 37), 5) + QStringLiteral("] ") + C(r, 38));
  EscribaLineaInstruccion(QString(9, QLatin1Char(' ')) + QStringLiteral("ENTE EMISOR: [") +
                          CERUTINA::AjusteIzquierda(C(r, 35), 5) + QStringLiteral("] ") + C(r, 36));
  EscribaLineaInstruccion(
      Tres(QStringLiteral("MONEDA: ") + C(r, 16).trimmed(),
           QStringLiteral("PRECIO NEGOCIADO: ") +
               Monto(C(r, 17), venta ? QStringLiteral("###,###.00") : QStringLiteral("###,###.0000")),
           QStringLiteral("ESTADO: ") + DescribaEstado(C(r, 20))));
  EscribaLineaInstruccion(Tres(QStringLiteral("FECHA ESTIMADA DE CIERRE: ") + C(r, 19), QString(),
                               QStringLiteral("FECHA DE NEGOCIACIÓN: ") + C(r, 18)));
  EscribaLineaInstruccion(Tres(QStringLiteral("VALOR NOMINAL: ") + Monto(C(r, 21)), QString(),
                               QStringLiteral("MONTO A CANCELAR: ") + Monto(C(r, 22))));
  EscribaLineaInstruccion(CERUTINA::Centre(
      venta ? QStringLiteral("--------------------DISTRIBUCIÓN DE LA VENTA ENTRE CLIENTES---------------------")
            : QStringLiteral("--------------------DISTRIBUCIÓN DE LA COMPRA ENTRE CLIENTES--------------------"),
      kAncho));
  EscribaLineaInstruccion(
      venta ? QStringLiteral("     OPERACIÓN    CÓDIGO Y NOMBRE DEL CLIENTE                VALOR NOMINAL           ")
            : QStringLiteral("             CÓDIGO Y NOMBRE DEL CLIENTE                VALOR NOMINAL           "));
  const bool restringido = Funciones_Varias::EsBolsaORegulador();
  for (const QStringList& c : clientes) {
    const int k = venta ? 1 : 0;
    const QString nombre = restringido ? QStringLiteral("* Acceso restringido *") : c.value(k + 1);
    const QString resto = CERUTINA::AjusteIzquierda(c.value(k), 6) + QLatin1Char(' ') +
                          CERUTINA::AjusteIzquierda(nombre, 35) + QLatin1Char(' ') + Monto(c.value(k + 2));
    EscribaLineaInstruccion(venta ? QString(5, QLatin1Char(' ')) + CERUTINA::AjusteIzquierda(c.value(0), 12) +
                                        QLatin1Char(' ') + resto
                                  : QString(13, QLatin1Char(' ')) + resto);
  }
  EscribaLineaInstruccion(QString(kAncho, QLatin1Char('-')));
}

void CIINININ::ImprimaEfectivo(const QStringList& r, bool retiro) {
  EscribaLineaInstruccion(Tres(QStringLiteral("MONEDA: ") + C(r, 16).trimmed(), QString(),
                               QStringLiteral("ESTADO: ") + DescribaEstado(C(r, 20))));
  EscribaLineaInstruccion(Tres(QStringLiteral("FECHA ESTIMADA DE CIERRE: ") + C(r, 19), QString(),
                               (retiro ? QStringLiteral("MONTO A RETIRAR: ") : QStringLiteral("MONTO DEPOSITADO: ")) +
                                   Monto(C(r, 22))));
  if (!retiro) return;
  const QString banco = C(r, 27).trimmed();
  gLinea = QStringLiteral("DINERO SERÁ DEPOSITADO EN CUENTA NO. ") +
           (banco.isEmpty() ? C(r, 33) + QStringLiteral(" DEL BANCO ") + C(r, 29) + QLatin1Char('-') + C(r, 30) +
                                  QLatin1Char('-') + C(r, 31) + QLatin1Char('-') + C(r, 32)
                            : C(r, 28) + QStringLiteral(" DEL BANCO ") + banco);
  EscribaLineaInstruccion(CERUTINA::Centre(gLinea, kAncho));
}
