/*
 * Prints account statements of movements in shares or in fund participations, with fondos_
 * choosing the controls, query, columns and layout. infObtieneDatosInforme checks the input, runs
 * the query and stops on its first row; infGeneraInforme then calls ImprimaEstado once per
 * statement. A statement starts with an opening balance row, followed by its movements, whose
 * amounts build up in Sumas until the closing totals. The same column number can hold different
 * data in the two modes, so a change to a column read must be checked for both.
 */
#include "registry/reports/EstadoMovimientos.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTipoRegistroMovAcc.h"
#include "foundation/claTiposDePersona.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

namespace estado_movimientos_cpp {

const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                              "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const char* const kCantidad = "#,###,###,##0";
// Two-part mask: negatives go in parentheses, and positives get a blank on each side so the digits
// still line up. 1500 gives " 1,500 " and -1500 gives "(1,500)".
const char* const kConSigno = " #,###,###,##0 ;(#,###,###,##0)";
const char* const kTotal = "###,###,###,##0";
const char* const kColumnasAcciones[] = {
    " Fecha del          Puesto Puesto    Número de                                                    Total          Pigorado",
    "movimiento  Hora TM Vende  Compra    documento Instr.   Serie        Crédito         Débito    de acciones      o Anotado       Recompra"};
const char* const kColumnasFondos[] = {
    "Fecha del            Puesto Puesto    Número de                                                          ",
    "movimiento Hora  TM  Vende  Compra    documento           Precio       Crédito        Débito      Anotación          Saldo"};

// The first n characters of column c, filled with blanks to n.
QString Primeros(int c, int n) { return CERUTINA::AjusteIzquierda(FormaRegistro::Texto(c), static_cast<std::int16_t>(n)); }
// Crosses month and year ends: 01/03/2024 gives 29/02/2024. Text that is not a date in this format
// gives an empty string.
QString DiaAnterior(const QString& fecha) {
  return QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
}
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto.trimmed()); }

}  // namespace estado_movimientos_cpp

EstadoMovimientos::EstadoMovimientos(const char* forma, bool fondos, QWidget* padre)
    : FormaRegistro(forma, padre), fondos_(fondos) {
  // Comes first because the steps below use the controls it creates.
  ConstruyaControles();
  CargueTiposMovimiento();
  // The month and year controls exist only for shares, hence the null checks here and below.
  if (mes) mes->setCurrentIndex(0);
  // Today's date comes from the database server, not the workstation. Style 103 is dd/mm/yyyy, so
  // the last four characters are the year. If nothing comes back, the date fields are left alone
  // and CalculeRangoMes does not cap the period at today.
  const QString hoy = ModUtil::DevuelvaValor(QStringLiteral("SELECT convert(char(10),getdate(),103)")).trimmed();
  if (!hoy.isEmpty()) {
    hoy_ = hoy;
    MskFecFin->FijeTexto(hoy);
    if (anno) anno->FijeTexto(hoy.right(4));
  }
  BloqueeEmisor(txEmisor, etiquetaEmisor, [this] { SalgaEmisor(); });
  CargueTipos();
  PrepareMotor();
  Termine();
}

// Runs before the base destructors delete the child controls, so the two combo boxes handed to
// listas still exist at this point.
EstadoMovimientos::~EstadoMovimientos() { delete listas; }

void EstadoMovimientos::ConstruyaControles() {
  mskfecIni = CreeFecha("mskfecIni");
  MskFecFin = CreeFecha("MskFecFin");
  // Shares are requested by month and year, and the two date boxes merely show the resulting
  // period. Funds let the user type both dates.
  if (!fondos_) {
    auto* marco = new QGroupBox(QStringLiteral("Estado de cuenta mensual"), this);
    marco->setObjectName(QStringLiteral("Frame3"));
    auto* filas = new QFormLayout(marco);
    mes = CreeLista("mes", false, true);
    // Item order matters: CalculeRangoMes takes the index plus one as the month number.
    for (const char* m : estado_movimientos_cpp::kMeses) mes->addItem(QString::fromLatin1(m));
    mes->setToolTip(QStringLiteral("Seleccione el mes del que necesita el Estado de Cuenta"));
    anno = new plataforma::CajaMascara(this);
    anno->setObjectName(QStringLiteral("anno"));
    anno->FijeMascara(QStringLiteral("####"));
    filas->addRow(QStringLiteral("Mes"), mes);
    filas->addRow(QStringLiteral("Año"), anno);
    columna_->insertWidget(1, marco);
    // Filled by the form: the period of the last request.
    for (plataforma::CajaMascara* caja : {mskfecIni, MskFecFin}) {
      caja->setReadOnly(true);
      caja->setFocusPolicy(Qt::NoFocus);
    }
  }
  etiquetaEmisor = new EtiquetaClic(fondos_ ? QStringLiteral("Sociedad de fondos de inversión") : QStringLiteral("Emisor"), this);
  etiquetaEmisor->setObjectName(fondos_ ? QStringLiteral("etEmisor") : QStringLiteral("lblEmisor"));
  txEmisor = CreeCaja(fondos_ ? "txEmisor" : "txtnem_emi", true, true);
  txEmisor->setMaxLength(5);
  txNombreEmisor = CreeCaja(fondos_ ? "txNombreEmisor" : "txtDes_emi");
  txNombreEmisor->setReadOnly(true);
  if (fondos_) txNombreEmisor->setText(QStringLiteral("Todas"));
  auto* emisor = new QHBoxLayout;
  emisor->addWidget(txEmisor);
  emisor->addWidget(txNombreEmisor, 1);
  parametros_->addRow(etiquetaEmisor, emisor);
  coEmisiones = CreeLista("coEmisiones");
  Isin = CreeLista("Isin", false, true);
  parametros_->addRow(fondos_ ? QStringLiteral("Fondo de inversión") : QStringLiteral("Emisión"), coEmisiones);
  parametros_->addRow(QStringLiteral("Código de ISIN"), Isin);
  const ReglasListas reglas{fondos_, !fondos_, !fondos_, true, fondos_ ? "Todos" : "- Todas -", fondos_ ? "- Todos -" : nullptr};
  listas = new ListasEmisiones(coEmisiones, Isin, reglas);
  // The lists start disabled because no issuer has been validated yet; SalgaEmisor loads them once
  // one is found.
  listas->Habilite(false);
  LblnumAcc = new EtiquetaClic(fondos_ ? QStringLiteral("Inversionista") : QStringLiteral("Accionista"), this);
  LblnumAcc->setObjectName(QStringLiteral("LblnumAcc"));
  txtNum_acc = CreeCaja("txtNum_acc");
  txtnom_acc = CreeCaja("txtnom_acc");
  txtnom_acc->setReadOnly(true);
  if (fondos_) txtnom_acc->setText(QStringLiteral("Todos"));
  auto* accionista = new QHBoxLayout;
  accionista->addWidget(txtNum_acc);
  accionista->addWidget(txtnom_acc, 1);
  parametros_->addRow(LblnumAcc, accionista);
  if (fondos_) {
    auto* marco = new QGroupBox(QStringLiteral("Rango de fechas"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* filas = new QFormLayout(marco);
    filas->addRow(QStringLiteral("Inicial"), mskfecIni);
    filas->addRow(QStringLiteral("Final"), MskFecFin);
    columna_->addWidget(marco);
  } else {
    parametros_->addRow(QStringLiteral("Período"), mskfecIni);
    parametros_->addRow(QStringLiteral("al"), MskFecFin);
  }
  auto* paginas = CreePaginas();
  paginas->setObjectName(QStringLiteral("Frame4"));
  columna_->addWidget(paginas);
  // Typed codes are checked through these two handlers, which also bring the name boxes up to
  // date.
  plataforma::InstaleSalida(txEmisor, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(txtNum_acc, [this] { SalgaAccionista(); });
  etiquetaEmisor->alClic = [this] {
    // A click on the label must do nothing while it is disabled, or it would wipe the issuer.
    if (!etiquetaEmisor->isEnabled()) return;
    txEmisor->clear();
    txNombreEmisor->clear();
    // The lists belong to the issuer being replaced, so they are emptied before another is picked.
    listas->Vacie();
    ConVal::EscojaEmisorLocal(*txEmisor);
  };
  LblnumAcc->alClic = [this] {
    txtNum_acc->clear();
    txtnom_acc->clear();
    // The issuer code goes along with the holder search.
    ConVal::EscojaAccionista(*txtNum_acc, txEmisor->text().trimmed());
  };
}

void EstadoMovimientos::CargueTiposMovimiento() {
  const claTipoRegistroMovAcc tipos;
  // Types are numbered from 1 and stored in order, so type n sits at index n - 1. Tipo relies on
  // this, and since the loop appends, a second call would leave duplicates.
  for (std::int16_t n = 1; n <= tipos.Maximo(); ++n)
    TiposMovimiento.push_back({tipos.Codigo(n), tipos.NOMBRE(n), tipos.descripcion(n)});
}

void EstadoMovimientos::SalgaEmisor() {
  const QString codigo = txEmisor->text().trimmed();
  // Disabled before any check, so both early returns leave the lists off. Only an issuer that was
  // found gets as far as LeaEmisiones.
  listas->Habilite(false);
  if (codigo.isEmpty()) {
    listas->Vacie();
    txNombreEmisor->setText(fondos_ ? QStringLiteral("Todas") : QString());
    return;
  }
  bool encontrado = false;
  ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, true, encontrado);
  if (!encontrado) {
    listas->Vacie();
    return;
  }
  LeaEmisiones(*listas, txEmisor, txNombreEmisor, fondos_, true);
}

void EstadoMovimientos::SalgaAccionista() {
  // For funds an empty holder means all of them, so there is nothing to validate. For shares an
  // empty code still goes through ValideAccionista.
  if (fondos_ && txtNum_acc->text().trimmed().isEmpty()) {
    txtnom_acc->setText(QStringLiteral("Todos"));
    return;
  }
  bool encontrado = false;
  ConVal::ValideAccionista(*txtNum_acc, *txtnom_acc, true, encontrado, true);
}

// Turns the chosen month and year into the query limits and the dates on screen. February 2024
// gives desde_ 20240201; the server answers 20240229 for hasta_, and the boxes show 01/02/2024 and
// 29/02/2024.
bool EstadoMovimientos::CalculeRangoMes() {
  const QString numero = QStringLiteral("%1").arg(mes->currentIndex() + 1, 2, 10, QLatin1Char('0'));
  desde_ = anno->Texto() + numero + QStringLiteral("01");
  hasta_ = ModUtil::DevuelvaValor(QStringLiteral("exec custodia..sp_INT_ultimoDia @fecha = '") + desde_ + QLatin1Char('\''))
               .trimmed();
  // Without a last day there is no period, and the caller drops the request.
  if (hasta_.isEmpty()) return false;
  const QString anio = hasta_.left(4);
  mskfecIni->FijeTexto(QStringLiteral("01/") + numero + QLatin1Char('/') + anio);
  MskFecFin->FijeTexto(hasta_.mid(6, 2) + QLatin1Char('/') + numero + QLatin1Char('/') + anio);
  // Text comparison works because yyyymmdd sorts by date. On 15/02/2024 the box shows that day
  // instead of 29/02/2024, while hasta_ keeps the month end for the query.
  if (!hoy_.isEmpty() && Funciones_Varias::ConviertaFechaSql(hoy_) < hasta_) MskFecFin->FijeTexto(hoy_);
  return true;
}

QString EstadoMovimientos::Llamada() const {
  using estado_movimientos_cpp::Literal;
  // A null result means no single issue is chosen, and series and instrument are then sent as SQL
  // null.
  const Emision* e = listas->Elegida();
  const QString serie = QStringLiteral("\r\n,@serie=") + (e ? Literal(e->Serie) : QStringLiteral("null"));
  const QString instru = QStringLiteral("\r\n,@instru=") + (e ? Literal(e->Instrumento) : QStringLiteral("null"));
  QString sql = QStringLiteral("execute sp_ACC_InformeMovAccionista \r\n @num_acc=") + Literal(txtNum_acc->text()) +
                QStringLiteral("\r\n,@emisor=") + Literal(txEmisor->text());
  if (!fondos_) {
    // For shares the ISIN is sent only while the issue list is on its first entry or has no
    // selection; otherwise series and instrument identify the issue and the ISIN goes as null.
    const bool primera = coEmisiones->currentIndex() <= 0;
    // desde_ and hasta_ are whatever CalculeRangoMes last stored, so it must run before this call
    // is built.
    return sql + QStringLiteral("\r\n,@desde='") + desde_ + QStringLiteral("'\r\n,@hasta='") + hasta_ +
           QStringLiteral("'\r\n,@tipo_informe='A'\r\n,@num_isi=") +
           (primera ? Literal(listas->TextoIsin()) : QStringLiteral("null")) + serie + instru;
  }
  // For funds the ISIN is dropped when an issue is chosen or when the ISIN list stands on all of
  // them.
  const bool sinIsin = e || listas->TodasLasIsin();
  return sql + QStringLiteral("\r\n,@desde='") + Funciones_Varias::ConviertaFechaSql(mskfecIni->Texto().left(10)) +
         QStringLiteral("'\r\n,@hasta='") + Funciones_Varias::ConviertaFechaSql(MskFecFin->Texto().left(10)) +
         QStringLiteral("'\r\n,@tipo_informe='I'") + serie + instru + QStringLiteral("\r\n,@num_isi=") +
         (sinIsin ? QStringLiteral("null") : Literal(listas->TextoIsin()));
}

bool EstadoMovimientos::infObtieneDatosInforme() {
  if (!fondos_) {
    // The mask shows an underscore for each digit not typed, so "20__" is refused here.
    if (anno->Texto().contains(QLatin1Char('_'))) {
      plataforma::MsgBox(QStringLiteral("Por favor especificar el año con cuatro dígitos."));
      return false;
    }
    if (Funciones_Varias::EsVacio(txEmisor->text())) {
      plataforma::MsgBox(QStringLiteral("Por favor especificar el Emisor"));
      return false;
    }
    // Sets the limits that Llamada reads below, so it cannot be moved after the query.
    if (!CalculeRangoMes()) return false;
  } else {
    const QString vacia = QStringLiteral("__/__/____");
    if (mskfecIni->Texto() == vacia || MskFecFin->Texto() == vacia) {
      plataforma::MsgBox(QStringLiteral("Debe específicar el período de tiempo del informe"));
      return false;
    }
    if (Funciones_Varias::EsVacio(txEmisor->text())) {
      plataforma::MsgBox(QStringLiteral("Debe especificar el ente emisor"));
      return false;
    }
  }
  ModUtil::EjecuteSql(Llamada());
  // Leaves the first row current for infGeneraInforme. One more HayFila before printing would lose
  // the first opening balance.
  return Funciones_Varias::HayFila();
}

void EstadoMovimientos::infGeneraInforme() {
  // File output is handed over whole to GenereArchivo, so no statement is laid out and
  // InicioInforme is not called.
  if (motor.Destino == QLatin1String("ARCHIVO")) {
    motor.GenereArchivo(QStringLiteral("Destino y nombre del archivo ASCII a generar"), QStringLiteral("EstadoDeCuenta.TXT"),
                        QString(), QString());
    return;
  }
  if (!motor.InicioInforme()) return;
  // The body is empty on purpose: each call prints one statement and returns true when the row of
  // another is already current.
  while (ImprimaEstado()) {
  }
  motor.FinInforme();
  if (!fondos_) {
    // ImprimaEstado wrote each holder into these boxes. Left there, the last one would limit the
    // next request to that holder.
    txtNum_acc->clear();
    txtnom_acc->clear();
  }
}

// Shares change statement with the holder in column 1. Funds also compare columns 24 and 25, so
// one investor with two funds gets two statements.
bool EstadoMovimientos::Pertenece(const QStringList& clave) const {
  if (!fondos_) return Texto(1) == clave.value(0);
  return Texto(1) == clave.value(0) && Texto(24) == clave.value(1) && Texto(25) == clave.value(2);
}

// Expects the opening balance row to be current and takes from it the key, the starting sums and
// the heading data. It returns true if it stopped on the first row of another statement, and false
// at the end of the rows.
bool EstadoMovimientos::ImprimaEstado() {
  QStringList clave{Texto(1), Texto(24), Texto(25)};
  if (!fondos_) {
    txtNum_acc->setText(Texto(1));
    txtnom_acc->setText(Texto(24));
  }
  Sumas s;
  s.anotadas = Columna(10);
  // For funds column 11 holds the address, not an amount, so this sum has to stay at zero.
  s.recompra = fondos_ ? ModUtil::NumeroDecimal() : Columna(11);
  // The opening total puts the held shares back on top of the free balance: 700 free, 200
  // annotated and 100 repurchased give 1000.
  s.total = Columna(9) + s.anotadas + s.recompra;
  TiposUsados.clear();
  // Page counting starts again, so each statement is numbered on its own.
  motor.ContadorPaginas = 0;
  motor.ImprimioAlgo = false;
  FijePaginas();
  motor.Titulo = fondos_ ? QStringLiteral("INFORME DE MOVIMIENTOS POR INVERSIONISTA") : QStringLiteral("Informe de movimientos por accionista");
  motor.SubTitulo = fondos_ ? QStringLiteral("SOCIEDAD DE FONDOS DE INVERSIÓN: ") + txNombreEmisor->text()
                            : QStringLiteral("Ente emisor: ") + txNombreEmisor->text() + QChar(13);
  // Needs the opening row's contact data, so it must run before HayFila moves on, and before the
  // heading is printed.
  GuardeEncabezados();
  motor.EncabezadoGeneral();
  for (std::int16_t i = 2; i <= 6; ++i) motor.encabezado(i, QString());
  motor.ImprimaLinea(QString());
  motor.ImprimaLinea(LineaApertura(s));
  motor.ImprimaLinea(QString());
  bool hay = false;
  // HayFila has to be tested first: the key is then compared with the new row, and not at all once
  // the rows run out.
  while ((hay = Funciones_Varias::HayFila()) && Pertenece(clave)) {
    // A share row with no date marks a period without movements. It prints a notice with the last
    // movement's date from column 26 and skips the sums.
    if (!fondos_ && Texto(2).trimmed().isEmpty()) {
      motor.ImprimaLinea(QChar(13) + Blancos(35) +
                         QStringLiteral("Para ésta fecha no hay movimientos, el último se registró el: ") + Texto(26) +
                         QLatin1Char('.') + QChar(13));
      motor.ImprimaLinea(QString(QChar(13)));
      continue;
    }
    ImprimaMovimiento(s);
  }
  // The current row may already belong to the next statement, so the closing must work from the
  // sums and controls and read no columns.
  ImprimaCierre(s);
  ImprimaExplicacion();
  // Advancing only when another statement follows avoids an empty last page.
  if (hay) motor.AvancePagina(true);
  return hay;
}

void EstadoMovimientos::GuardeEncabezados() {
  using estado_movimientos_cpp::Primeros;
  const QString ini = mskfecIni->Texto(), fin = MskFecFin->Texto();
  const int ancho = ajustes_.columnas;
  auto tres = [ancho](const QString& a, const QString& b, const QString& c) {
    return Funciones_Varias::ArmeLineaTresPartes(a, b, c, ancho);
  };
  if (!fondos_) {
    motor.encabezado(1, tres(QString(), QStringLiteral("Período del informe: ") + ini + QStringLiteral(" al ") + fin, QString()));
    motor.encabezado(2, QString(ancho, QLatin1Char('_')));
    motor.encabezado(3, tres(QStringLiteral("|Accionista: ") + txtnom_acc->text(), QString(),
                             QStringLiteral("/Tel. Residenc.: ") + Primeros(16, 8) + QLatin1Char('|')));
    // The identification and contact columns are numbered differently in the two modes: the
    // document pair is 15 and 14 here, but 14 and 13 for funds.
    motor.encabezado(4, tres(QStringLiteral("|Identificac.: ") + Tipos().IdentificacionConFormato(Texto(15), Texto(14)).trimmed(),
                             QString(),
                             QStringLiteral("Tels. Ofic.: ") + Primeros(17, 8) + QLatin1Char('/') + Primeros(18, 8) + QLatin1Char('|')));
    motor.encabezado(5, tres(QStringLiteral("|Apartado: ") + Texto(13).trimmed(),
                             QStringLiteral("/Fax:") + Primeros(19, 9) + QStringLiteral("/Cel.: ") + Primeros(20, 8),
                             QStringLiteral("/E-Mail: ") + Primeros(21, 40) + QLatin1Char('|')));
    motor.encabezado(6, tres(QStringLiteral("|Direc.: ") + Texto(12).trimmed(), QString(), QStringLiteral("|")));
  } else {
    motor.encabezado(1, tres(QStringLiteral("Inversionista: ") + Texto(23),
                             QStringLiteral("Fondo: ") + (Texto(24) + QLatin1Char('-') + Texto(25)).trimmed(),
                             QStringLiteral("Período: ") + ini + QStringLiteral(" al ") + fin));
    motor.encabezado(2, QString(ancho, QLatin1Char('-')));
    motor.encabezado(3, tres(QStringLiteral("|Tipo de persona: ") + Tipos().descripcion(Texto(14)).trimmed().toUpper(), QString(),
                             QStringLiteral("Documento de identificación: ") +
                                 Tipos().IdentificacionConFormato(Texto(14), Texto(13)).trimmed() + QLatin1Char('|')));
    const QString direccion = Texto(11).trimmed(), apartado = Texto(12).trimmed(), correo = Texto(20);
    // A missing address or postal box loses its label too, but the bars that frame the block stay.
    motor.encabezado(4, tres(QLatin1Char('|') + (direccion.isEmpty() ? QString() : QStringLiteral("Dirección: ") + direccion),
                             QString(),
                             (apartado.isEmpty() ? QString() : QStringLiteral("Apartado postal: ") + apartado) + QLatin1Char('|')));
    motor.encabezado(5, tres(QStringLiteral("|Teléfono residencia: ") + Primeros(15, 13),
                             QStringLiteral("Teléfonos oficina: ") + Primeros(16, 13) + QLatin1Char(' ') + Primeros(17, 13),
                             QStringLiteral("Facsímil:  ") + Primeros(18, 13) + QLatin1Char('|')));
    motor.encabezado(6, tres(QStringLiteral("|Teléfono móvil: ") + Primeros(19, 13), QString(),
                             (correo.trimmed().isEmpty() ? QString() : QStringLiteral("Dirección de correo electrónico: ") + correo) +
                                 QLatin1Char('|')));
  }
  const char* const* columnas = fondos_ ? estado_movimientos_cpp::kColumnasFondos : estado_movimientos_cpp::kColumnasAcciones;
  motor.encabezado(7, QString::fromUtf8(columnas[0]));
  motor.encabezado(8, QString::fromUtf8(columnas[1]));
}

QString EstadoMovimientos::LineaApertura(const Sumas& s) const {
  using estado_movimientos_cpp::kCantidad;
  // The opening balance is the one at the close of the day before the period starts.
  const QString antes = estado_movimientos_cpp::DiaAnterior(mskfecIni->Texto());
  // 87 blanks, 22 characters of text and a 13-character figure end at position 122, which is where
  // the balance heading ends.
  if (fondos_)
    return Blancos(87) + QStringLiteral("Saldo al ") + antes + QStringLiteral(":  ") +
           Cifra(s.total, kCantidad, 13);
  return Der(QStringLiteral("Total de Acciones al ") + antes, 90) + QStringLiteral(": ") + Cifra(s.total, kCantidad, 14) +
         Cifra(s.anotadas, kCantidad, 15) + Cifra(s.recompra, kCantidad, 15);
}

// The type's two-letter code, or its number when the type is unknown.
QString EstadoMovimientos::Tipo(const QString& numero, int campo) const {
  // Text that is not a number converts to 0 and so falls into the out-of-range branch, where the
  // trimmed text itself stands in for the code. campo picks code (0), name (1) or description (2)
  // and must stay within those values.
  const int n = numero.trimmed().toInt();
  if (n < 1 || n > static_cast<int>(TiposMovimiento.size())) {
    const claTipoRegistroMovAcc tipos;
    const QString texto[] = {numero.trimmed(), tipos.NOMBRE(static_cast<std::int16_t>(n)),
                             tipos.descripcion(static_cast<std::int16_t>(n))};
    return texto[campo];
  }
  const TipoMovimiento& t = TiposMovimiento[static_cast<std::size_t>(n - 1)];
  const QString texto[] = {t.Codigo, t.NOMBRE, t.descripcion};
  return texto[campo];
}

// Expects a movement row to be current and adds it to the sums before printing, so the balance
// shown already includes this movement.
void EstadoMovimientos::ImprimaMovimiento(Sumas& s) {
  const ModUtil::NumeroDecimal q = Columna(9);
  const ModUtil::NumeroDecimal cero;
  // One signed quantity feeds two columns, and the side that does not apply is zero.
  const ModUtil::NumeroDecimal credito = q > cero ? q : cero, debito = q < cero ? -q : cero;
  s.creditos += credito;
  // Debits build up as a negative sum, which ImprimaCierre turns round for printing. After +500
  // and -200, creditos is 500, debitos is -200 and the total has risen by 300.
  s.debitos -= debito;
  s.total += q;
  const ModUtil::NumeroDecimal anotada = Columna(10);
  QString linea = Texto(2) + QLatin1Char(' ') + Texto(3) + QLatin1Char(' ');
  if (!fondos_) {
    s.anotadas += anotada;
    s.recompra += Columna(11);
    linea += Tipo(Texto(4), 0) + QLatin1Char(' ') + Der(Texto(5), 5) + QStringLiteral("   ") + Der(Texto(6), 5) + QLatin1Char(' ') +
             Der(Funciones_Varias::QuiteCerosIzquierda(Texto(7)).trimmed(), 12) + QLatin1Char(' ') + Der(Texto(25), 5) +
             QLatin1Char(' ') + Der(Texto(8), 8) + QLatin1Char(' ') + Cifra(credito, estado_movimientos_cpp::kCantidad, 14) +
             Cifra(debito, estado_movimientos_cpp::kCantidad, 15) + QLatin1Char(' ') +
             Cifra(s.total, estado_movimientos_cpp::kCantidad, 14) + QLatin1Char(' ') +
             Cifra(anotada, estado_movimientos_cpp::kConSigno, 15) + Cifra(Columna(11), estado_movimientos_cpp::kConSigno, 15);
  } else {
    s.anotadas += anotada;
    // Two sums on purpose: anotadas began with the opening balance and gives the final holding,
    // while anotacion counts just this period's movements for the totals line.
    s.anotacion += anotada;
    const ModUtil::NumeroDecimal precio = Columna(26);
    // A zero price prints as 16 blanks, the width of the price field, so the columns after it stay
    // in place.
    linea += Der(Tipo(Texto(4), 0), 3) + QLatin1Char(' ') + Der(Texto(5), 5) + QStringLiteral("  ") + Der(Texto(6), 5) +
             QStringLiteral("  ") + Izq(Funciones_Varias::QuiteCerosIzquierda(Texto(7)), 12) + QLatin1Char(' ') +
             (precio.EsCero() ? Blancos(16) : Cifra(precio, "#,###,###.#####0", 16)) +
             QLatin1Char(' ') + Cifra(credito, "#,###,###,###", 13) + QLatin1Char(' ') + Cifra(debito, "#,###,###,###", 13) +
             QLatin1Char(' ') + Cifra(anotada, " #,###,###,### ;(#,###,###,###)", 15) + QLatin1Char(' ') +
             Cifra(s.total, "#,###,###,###", 13);
  }
  motor.ImprimaLinea(linea);
  // Each type is stored once as two right-aligned characters and a dot, so types 7 and 12 give "
  // 7.12.". The dot closing every piece keeps contains from matching across two neighbours, and
  // ImprimaExplicacion depends on the length of three.
  const QString pieza = Der(ModUtil::FormateeConMascara(Columna(4), QStringLiteral("##")), 2) + QLatin1Char('.');
  if (!TiposUsados.contains(pieza)) TiposUsados += pieza;
}

void EstadoMovimientos::ImprimaCierre(const Sumas& s) {
  using estado_movimientos_cpp::kCantidad;
  using estado_movimientos_cpp::kConSigno;
  using estado_movimientos_cpp::kTotal;
  const QString fin = MskFecFin->Texto();
  if (!fondos_) {
    motor.ImprimaLinea(Blancos(63) + QStringLiteral("_____________  _____________  _____________  _____________  _____________"));
    // The minus sign shows the debits, summed as negatives, as a positive figure.
    motor.ImprimaLinea(Der(QStringLiteral("Totales:  "), 63) + Cifra(s.creditos, kCantidad, 13) + Blancos(2) +
                       Cifra(-s.debitos, kCantidad, 13) + QLatin1Char(' ') + Cifra(s.total, kConSigno, 15) +
                       Cifra(s.anotadas, kConSigno, 15) + Cifra(s.recompra, kConSigno, 15));
    motor.ImprimaLinea(Blancos(63) + QString(73, QLatin1Char('_')));
    motor.ImprimaLinea(QString());
    motor.ImprimaLinea(Blancos(72) + QStringLiteral("Total de Acciones: ") + Cifra(s.total, kTotal, 15));
    motor.ImprimaLinea(Blancos(52) + QStringLiteral("Total Acciones Anotadas + Recompradas: ") +
                       Cifra(s.anotadas + s.recompra, kTotal, 15));
    // Available shares are what is left after the held ones: 1000 in total, 200 annotated and 100
    // repurchased leave 700.
    motor.ImprimaLinea(Blancos(46) + QStringLiteral("Total de Acciones disponibles al ") + fin + QLatin1Char(':') +
                       Cifra(s.total - s.anotadas - s.recompra, kTotal, 16));
    motor.ImprimaLinea(QString());
    return;
  }
  const std::int16_t ancho = ajustes_.columnas;
  motor.ImprimaLinea(Blancos(65) + QStringLiteral("------------- ------------- ---------------"));
  // Prints the period's annotations here; the holding that includes the opening balance comes
  // further down.
  motor.ImprimaLinea(Der(QStringLiteral("Totales:  "), 65) + Cifra(s.creditos, kCantidad, 13) + QLatin1Char(' ') +
                     Cifra(-s.debitos, kCantidad, 13) + QLatin1Char(' ') + Cifra(s.anotacion, kConSigno, 15));
  motor.ImprimaLinea(Blancos(65) + QStringLiteral("============= ============= ==============="));
  motor.ImprimaLinea(QString());
  // The three labels are padded to 39 characters and the figures to 15, so centring gives each
  // line the same margin and the figures align.
  motor.ImprimaLinea(CERUTINA::Centre(QStringLiteral("Saldo total participaciones          : ") + Cifra(s.total, kTotal, 15), ancho));
  motor.ImprimaLinea(CERUTINA::Centre(QStringLiteral("Participaciones anotadas o pignoradas: ") + Cifra(s.anotadas, kTotal, 15), ancho));
  motor.ImprimaLinea(CERUTINA::Centre(QStringLiteral("Saldo disponible al ") + fin + QStringLiteral("       : ") +
                                          Cifra(s.total - s.anotadas, kTotal, 15),
                                      ancho));
  motor.ImprimaLinea(QString());
}

void EstadoMovimientos::ImprimaExplicacion() {
  // With no movements printed there are no types to explain.
  if (TiposUsados.isEmpty()) return;
  QString texto = QStringLiteral("Explicación de los tipos de movimientos (TM): ");
  // Walks the list in steps of three, taking the two-character number and passing over the dot.
  for (int i = 0; i + 3 <= TiposUsados.size(); i += 3) {
    const QString numero = TiposUsados.mid(i, 2);
    texto += Tipo(numero, 0) + QStringLiteral(" (") + Tipo(numero, 1) + QStringLiteral("): ") + Tipo(numero, 2) +
             QStringLiteral(". ");
  }
  // Removes the separator left by the last entry, so the text ends in a single full stop.
  texto.chop(2);
  motor.ImprimaMemo(texto + QLatin1Char('.'));
}
