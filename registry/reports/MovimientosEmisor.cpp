/*
 * Builds the filter form, turns its boxes into one stored-procedure call and prints the rows that
 * come back as a fixed-width list. Leaving a code box checks the code and fills its name; a valid
 * issuer also loads the emission lists that the call later reads. The query step must run before
 * printing, because it leaves the first row current and the printing starts from that row. The
 * fondos_ flag, set once at construction, picks labels, filters, the @origen value and the
 * grouping. While rows print, totals and the string of movement types build up, and the closing
 * text is made from them.
 */
#include "registry/reports/MovimientosEmisor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

namespace movimientos_emisor_cpp {

// Two sections, for positive and for negative amounts. Each is 15 characters long, the width given
// to Cifra and the width of the rules drawn under the amount columns, so a change here has to be
// made there too.
const char* const kMonto = " #,###,###,### ;(#,###,###,###)";
// These headings are aligned by hand with the row built in ImprimaFila: the name starts after 49
// characters and the first amount after 100. Moving a column there means moving its title here.
const char* const kColumnas7 =
    " Fecha del              Número del Puesto Puesto                                                       Monto asociado al movimiento";
const char* const kColumnas8Acciones =
    "movimiento Hora  TM      Documento Vende  Compra Nombre e identificación del accionista                      Normal       Anotación";
// "inversionista" is three letters longer than "accionista", so three blanks fewer follow it and
// the amount titles stay in the same columns as in the share heading.
const char* const kColumnas8Fondos =
    "movimiento Hora  TM      Documento Vende  Compra Nombre e identificación del inversionista                   Normal       Anotación";

}  // namespace movimientos_emisor_cpp

// The controls must exist before anything else here, since the following steps use the check box,
// the end date, the issuer box and its label. Checking opFechaDoc already sets Orden to "1"
// through its toggled handler; the assignment after it states the same value.
MovimientosEmisor::MovimientosEmisor(const char* forma, bool fondos, QWidget* padre)
    : FormaRegistro(forma, padre), fondos_(fondos) {
  ConstruyaControles();
  veMostrar->setChecked(false);
  // Style 103 gives the server's date as dd/mm/yyyy, the shape of the date mask. With an empty
  // answer the end date stays as it was built.
  const QString hoy = ModUtil::DevuelvaValor(QStringLiteral("SELECT convert(char(10),getdate(),103)")).trimmed();
  if (!hoy.isEmpty()) MskFecFin->FijeTexto(hoy);
  BloqueeEmisor(txtnem_emi, lblEmisor, [this] { SalgaEmisor(); });
  opFechaDoc->setChecked(true);
  Orden = QStringLiteral("1");
  PrepareMotor();
  Termine();
}

// The list helper is a plain object owned by this form. It is deleted here, before the base class
// destroys the child widgets, so the combo boxes it was given still exist at that moment.
MovimientosEmisor::~MovimientosEmisor() { delete listas; }

// The fixed positions 1, 2 and 3 put the check box, the order and the filters right behind the
// first item of the column; dates and pages go to its end.
void MovimientosEmisor::ConstruyaControles() {
  veMostrar = new QCheckBox(QStringLiteral("Mostrar identificación"), this);
  veMostrar->setObjectName(QStringLiteral("veMostrar"));
  columna_->insertWidget(1, veMostrar);
  columna_->insertWidget(2, CreeOrden());
  columna_->insertWidget(3, CreeFiltros());
  columna_->addWidget(CreeFechas());
  auto* paginas = CreePaginas();
  paginas->setObjectName(QStringLiteral("Frame4"));
  columna_->addWidget(paginas);
  // CreeFiltros has already installed handlers that use these two boxes. That works because the
  // handlers capture the form and read the pointers when an event fires, not when they are
  // installed.
  sucursal_ = new QLineEdit(this);
  nombreSucursal_ = new QLineEdit(this);
  // They are children of the form but in no layout, so without hiding they would be drawn over its
  // corner.
  sucursal_->hide();
  nombreSucursal_->hide();
}

// One table drives the three buttons: each entry holds the address of the member to fill, the
// object name, the text and the value that Llamada sends as @orden.
QWidget* MovimientosEmisor::CreeOrden() {
  auto* marco = new QGroupBox(QStringLiteral("Ordenar el informe por"), this);
  marco->setObjectName(QStringLiteral("Frame3"));
  auto* filas = new QVBoxLayout(marco);
  const QString tenedor = fondos_ ? QStringLiteral("Inversionista") : QStringLiteral("Accionista");
  const struct {
    QRadioButton** boton;
    const char* nombre;
    QString texto;
    const char* orden;
  } opciones[] = {{&opFechaDoc, "opFechaDoc", QStringLiteral("Fecha del movimiento y documento"), "1"},
                  {&opDocFecha, "opDocFecha", QStringLiteral("Documento y fecha del movimiento"), "2"},
                  {&opAcFechaDoc, "opAcFechaDoc", tenedor + QStringLiteral(", fecha del movimiento y documento"), "3"}};
  for (const auto& o : opciones) {
    *o.boton = new QRadioButton(o.texto, marco);
    (*o.boton)->setObjectName(QString::fromLatin1(o.nombre));
    filas->addWidget(*o.boton);
    const QString orden = QString::fromLatin1(o.orden);
    // A change of option fires toggled on both buttons, false on the old one and true on the new
    // one. Acting on true alone keeps the result independent of their order: going from the first
    // to the third option leaves "3". The order value is captured by copy because the table is
    // gone when the signal arrives.
    connect(*o.boton, &QRadioButton::toggled, this, [this, orden](bool puesto) {
      if (puesto) Orden = orden;
    });
  }
  return marco;
}

// Builds the filters and connects their events. The boxes come before the list helper and the
// handlers because those use the pointers set here.
QWidget* MovimientosEmisor::CreeFiltros() {
  auto* marco = new QGroupBox(QStringLiteral("Filtrar el informe para"), this);
  marco->setObjectName(QStringLiteral("Frame2"));
  auto* filas = new QFormLayout(marco);
  // Puts a code and its name on one row. The name is read-only, since it is filled by the lookups
  // and not typed.
  auto par = [filas](QWidget* etiqueta, QLineEdit* codigo, QLineEdit* nombre) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(codigo);
    fila->addWidget(nombre, 1);
    nombre->setReadOnly(true);
    filas->addRow(etiqueta, fila);
  };
  lblEmisor = new EtiquetaClic(fondos_ ? QStringLiteral("Sociedad de fondos") : QStringLiteral("Emisor"), marco);
  lblEmisor->setObjectName(QStringLiteral("lblEmisor"));
  txtnem_emi = CreeCaja("txtnem_emi", true, !fondos_);
  txtnem_emi->setMaxLength(5);
  txtDes_emi = CreeCaja("txtDes_emi");
  par(lblEmisor, txtnem_emi, txtDes_emi);
  coEmisiones = CreeLista("coEmisiones");
  filas->addRow(fondos_ ? QStringLiteral("Fondo") : QStringLiteral("Emisión"), coEmisiones);
  // For funds Isin stays null, so code that touches it must test fondos_ first, as Resumen does.
  if (!fondos_) {
    Isin = CreeLista("Isin", false, true);
    filas->addRow(QStringLiteral("Código de ISIN"), Isin);
  }
  // The values are given by position and must follow the field order of ReglasListas. The last
  // text is null for funds, which have no ISIN list to label.
  const ReglasListas reglas{fondos_, !fondos_, !fondos_, !fondos_, fondos_ ? "Todos" : "- Todas -",
                            fondos_ ? nullptr : "- Todos -", !fondos_};
  listas = new ListasEmisiones(coEmisiones, Isin, reglas);
  // The lists start disabled because there is no issuer yet; SalgaEmisor goes back to this state
  // each time before it loads emissions.
  listas->Habilite(false);
  etDepositante = new EtiquetaClic(QStringLiteral("Depositante"), marco);
  etDepositante->setObjectName(QStringLiteral("etDepositante"));
  txDepositante = CreeCaja("txDepositante", true);
  txNombreDepositante = CreeCaja("txNombreDepositante");
  par(etDepositante, txDepositante, txNombreDepositante);
  txOperacion = CreeCaja("txOperacion");
  filas->addRow(QStringLiteral("Operación"), txOperacion);
  LblnumAcc = new EtiquetaClic(fondos_ ? QStringLiteral("Inversionista") : QStringLiteral("Accionista"), marco);
  LblnumAcc->setObjectName(QStringLiteral("LblnumAcc"));
  txtNum_acc = CreeCaja("txtNum_acc");
  txtnom_acc = CreeCaja("txtnom_acc");
  par(LblnumAcc, txtNum_acc, txtnom_acc);
  plataforma::InstaleSalida(txtnem_emi, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(txDepositante, [this] { SalgaDepositante(); });
  plataforma::InstaleSalida(txOperacion, [this] { SalgaOperacion(); });
  plataforma::InstaleSalida(txtNum_acc, [this] {
    bool encontrado = false;
    ConVal::ValideAccionista(*txtNum_acc, *txtnom_acc, true, encontrado, true);
  });
  // The box, the name and the lists are emptied before the picker opens, so an empty box
  // afterwards means that nothing was chosen and the handler stops there. With a code chosen,
  // SalgaEmisor is called directly to load the name and emissions before the focus moves to the
  // start date.
  lblEmisor->alClic = [this] {
    if (!lblEmisor->isEnabled()) return;
    txtnem_emi->clear();
    txtDes_emi->clear();
    listas->Vacie();
    ConVal::EscojaEmisorLocal(*txtnem_emi);
    if (txtnem_emi->text().trimmed().isEmpty()) return;
    SalgaEmisor();
    mskfecIni->setFocus();
  };
  // Funds keep the previous depositor while the picker is open; shares clear it first. The picker
  // receives the code and the hidden branch but not the name, which SalgaDepositante passes to the
  // validation when the code box is left.
  etDepositante->alClic = [this] {
    if (!fondos_) {
      txDepositante->clear();
      txNombreDepositante->clear();
    }
    ConVal::EscojaDepositante(*txDepositante, *sucursal_, false);
  };
  LblnumAcc->alClic = [this] {
    txtNum_acc->clear();
    txtnom_acc->clear();
    ConVal::EscojaAccionista(*txtNum_acc, txtnem_emi->text().trimmed());
  };
  return marco;
}

QWidget* MovimientosEmisor::CreeFechas() {
  auto* marco = new QGroupBox(QStringLiteral("Rango de fechas"), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  auto* filas = new QFormLayout(marco);
  mskfecIni = CreeFecha("mskfecIni");
  MskFecFin = CreeFecha("MskFecFin");
  filas->addRow(QStringLiteral("Inicial"), mskfecIni);
  filas->addRow(QStringLiteral("Final"), MskFecFin);
  return marco;
}

// Runs on leaving the box, after a pick from the label, and as the callback given to
// BloqueeEmisor. The lists are disabled before the result is looked at, so an unknown issuer ends
// with empty, disabled lists and no emissions of the previous one.
void MovimientosEmisor::SalgaEmisor() {
  bool encontrado = false;
  ConVal::ValideEmisor(*txtnem_emi, *txtDes_emi, true, encontrado, true);
  listas->Habilite(false);
  if (!encontrado) {
    listas->Vacie();
    return;
  }
  LeaEmisiones(*listas, txtnem_emi, txtDes_emi, fondos_, true);
}

void MovimientosEmisor::SalgaDepositante() {
  bool encontrado = false;
  ConVal::ValideDepositante(*txDepositante, *sucursal_, *txNombreDepositante, *nombreSucursal_, true, 0, encontrado, true);
}

// The operation is filled to 12 places with "0"; Resumen takes leading zeros off again when it
// quotes the number.
void MovimientosEmisor::SalgaOperacion() { Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true); }

// Builds the call from the current contents of the boxes and changes nothing. The optional
// emission or ISIN parameters go last, so the common part can be returned as it is when neither
// applies.
QString MovimientosEmisor::Llamada() const {
  auto valor = [](const QLineEdit* caja) { return Funciones_Varias::ConviertaValorSql(caja->text(), true); };
  QString sql = QStringLiteral("execute custodia..sp_ACC_InformeMovEmisor\r\n @emisor=") +
                ModUtil::EncierreEnComillas(txtnem_emi->text().trimmed()) + QStringLiteral("\r\n,@desde='") +
                Funciones_Varias::ConviertaFechaSql(mskfecIni->Texto()) + QStringLiteral("'\r\n,@hasta='") +
                Funciones_Varias::ConviertaFechaSql(MskFecFin->Texto()) + QStringLiteral("'\r\n,@puesto=") + valor(txDepositante) +
                QStringLiteral("\r\n,@accionista=") + valor(txtNum_acc) + QStringLiteral("\r\n,@operacion=") + valor(txOperacion) +
                QStringLiteral("\r\n,@origen=") + (fondos_ ? QStringLiteral("'FCE'") : QStringLiteral("'AES'")) +
                QStringLiteral("\r\n,@orden=") + Orden;
  // An emission needs both its series and its instrument. It takes precedence over the ISIN: with
  // both chosen, @emision and @instrumento are sent and @num_isi is left out.
  if (const Emision* e = listas->Elegida())
    return sql + QStringLiteral("\r\n,@emision=") + ModUtil::EncierreEnComillas(e->Serie) + QStringLiteral("\r\n,@instrumento=") +
           ModUtil::EncierreEnComillas(e->Instrumento);
  // Reached when no emission is chosen. The ISIN is sent for shares alone, and neither an empty
  // text nor the entry for all of them counts as a filter.
  if (!fondos_ && !listas->TextoIsin().trimmed().isEmpty() && !listas->TodasLasIsin())
    sql += QStringLiteral("\r\n,@num_isi=") + ModUtil::EncierreEnComillas(listas->TextoIsin().trimmed());
  return sql;
}

// The boxes are checked before the database is called, dates first and issuer second, and each
// refusal shows its own message. A query without rows returns false with no message from here.
bool MovimientosEmisor::infObtieneDatosInforme() {
  // The text of a date mask with nothing typed in it.
  const QString vacia = QStringLiteral("__/__/____");
  if (mskfecIni->Texto() == vacia || MskFecFin->Texto() == vacia) {
    plataforma::MsgBox(QStringLiteral("Debe indicar el rango de fechas"));
    return false;
  }
  if (Funciones_Varias::EsVacio(txtnem_emi->text())) {
    plataforma::MsgBox(fondos_ ? QStringLiteral("Debe indicar la sociedad de fondos de la cual desea el informe")
                               : QStringLiteral("Debe indicar el emisor del cual desea el informe"));
    return false;
  }
  // HayFila steps to the first row and leaves it current for infGeneraInforme, which prints it
  // before asking for another. A further HayFila in between would lose that row.
  ModUtil::EjecuteSql(Llamada());
  return Funciones_Varias::HayFila();
}

// Relies on the first row being current. The headings must all be set before EncabezadoGeneral
// prints them, and the closing text comes after the rows because it lists the types collected from
// them.
void MovimientosEmisor::infGeneraInforme() {
  // For a file the engine does the whole output, so none of the headings, totals or closing text
  // below apply.
  if (motor.Destino == QLatin1String("ARCHIVO")) {
    motor.GenereArchivo(QStringLiteral("Destino y nombre del archivo ASCII a generar"),
                        txtnem_emi->text().trimmed() + QStringLiteral("_Movimientos.TXT"), QString(), QString());
    return;
  }
  if (!motor.InicioInforme()) return;
  // The form can print more than once, so the types, page counter and printed flag of an earlier
  // run are reset here.
  TiposUsados.clear();
  motor.ContadorPaginas = 0;
  motor.ImprimioAlgo = false;
  FijePaginas();
  motor.Titulo = fondos_ ? QStringLiteral("INFORME DE MOVIMIENTOS EN EL LIBRO DE INVERSIONISTAS")
                         : QStringLiteral("Informe de movimientos en el libro de accionistas");
  motor.SubTitulo = (fondos_ ? QStringLiteral("SOCIEDAD DE FONDOS DE INVERSIÓN: ") : QStringLiteral("Ente emisor: ")) +
                    txtDes_emi->text();
  motor.encabezado(1, Funciones_Varias::ArmeLineaTresPartes(QString(), QString(),
                                                            QStringLiteral("Período del informe: ") + mskfecIni->Texto() +
                                                                QStringLiteral(" al ") + MskFecFin->Texto(),
                                                            ajustes_.columnas));
  for (std::int16_t i = 2; i <= 6; ++i) motor.encabezado(i, QString());
  motor.encabezado(7, QString::fromUtf8(movimientos_emisor_cpp::kColumnas7));
  motor.encabezado(8, QString::fromUtf8(fondos_ ? movimientos_emisor_cpp::kColumnas8Fondos
                                                : movimientos_emisor_cpp::kColumnas8Acciones));
  motor.EncabezadoGeneral();
  Sumas total;
  // ImprimaFondo has already stepped to the first row of the next fund when it returns true, so
  // the loop body is empty; fetching a row here would skip one.
  if (fondos_) {
    while (ImprimaFondo(total)) {
    }
  } else {
    // The current row is printed first and the next one fetched afterwards. Shares have no
    // subtotals, hence the null pointer.
    do ImprimaFila(total, nullptr);
    while (Funciones_Varias::HayFila());
  }
  motor.ImprimaLinea(QString());
  // For funds the rule covers just the two amounts: 100 blanks, 15 signs, a blank and 15 signs.
  // For shares it spans the full line width.
  const QString raya = fondos_ ? Blancos(100) + QString(15, QLatin1Char('=')) + QLatin1Char(' ') + QString(15, QLatin1Char('='))
                               : QString(ajustes_.columnas, QLatin1Char('_'));
  motor.ImprimaLinea(raya);
  ImprimaLineaSumas(QStringLiteral("Totales:   "), total);
  motor.ImprimaLinea(raya);
  ImprimaCierre();
  motor.FinInforme();
}

// A fund's block: its heading, its rows and its subtotals; false when no row follows it.
bool MovimientosEmisor::ImprimaFondo(Sumas& total) {
  // Columns 10 and 11 together identify the fund. They are copied because Texto reads the current
  // row, which changes inside the loop. Rows of one fund must arrive together, or it would get a
  // second heading and subtotal.
  const QString fondo = Texto(10), segunda = Texto(11);
  const QString titulo = QStringLiteral("* Fondo de inversión: ") + fondo;
  motor.ImprimaLinea(titulo);
  motor.ImprimaLinea(QString(titulo.size(), QLatin1Char('-')));
  Sumas subtotal;
  bool hay = true;
  // Each row goes into both sums. When the rows run out, hay is false and the comparison stops
  // before reading columns of a row that is not there.
  do {
    ImprimaFila(total, &subtotal);
    hay = Funciones_Varias::HayFila();
  } while (hay && Texto(10) == fondo && Texto(11) == segunda);
  const QString rayas = Blancos(100) + QString(15, QLatin1Char('-')) + QLatin1Char(' ') + QString(15, QLatin1Char('-'));
  motor.ImprimaLinea(rayas);
  ImprimaLineaSumas(QStringLiteral("Sub-totales:"), subtotal);
  motor.ImprimaLinea(rayas);
  return hay;
}

// The label is right-aligned to end at column 100, which places the amounts at 101 to 115 and 117
// to 131, under those of ImprimaFila.
void MovimientosEmisor::ImprimaLineaSumas(const QString& rotulo, const Sumas& s) {
  motor.ImprimaLinea(Der(rotulo, 100) + Cifra(s.normal, movimientos_emisor_cpp::kMonto, 15) + QLatin1Char(' ') +
                     Cifra(s.anotacion, movimientos_emisor_cpp::kMonto, 15));
}

// Prints the current row, adds its amounts to the total and, when one is given, to the subtotal,
// and then collects its movement type.
void MovimientosEmisor::ImprimaFila(Sumas& total, Sumas* subtotal) {
  // The holder's type and identification go on a line of their own above the row, indented by 49
  // to stand over the name.
  if (veMostrar->isChecked())
    motor.ImprimaLinea(Blancos(49) + Der(Texto(12), 3) + QStringLiteral(" - ") + Texto(13));
  // For shares the identification is part of the name itself, as "name [type-id]", whether or not
  // the check box is set; funds show the bare name.
  QString nombre = fondos_ ? Texto(7)
                           : Texto(7).trimmed() + QStringLiteral(" [") + Texto(12) + QLatin1Char('-') + Texto(13).trimmed() +
                                 QLatin1Char(']');
  const ModUtil::NumeroDecimal normal = Columna(8), anotacion = Columna(9);
  // With a date of 10 and a time of 5 characters, the name starts after 10+1+5+1+3+1+13+1+5+2+5+2
  // = 49 characters. Its 50 places and a blank then bring the first amount to 100.
  motor.ImprimaLinea(Texto(1) + QLatin1Char(' ') + Texto(2) + QLatin1Char(' ') + (fondos_ ? Der(Texto(3), 3) : Texto(3)) +
                     QLatin1Char(' ') + Der(Funciones_Varias::QuiteCerosIzquierda(Texto(4)), 13) + QLatin1Char(' ') +
                     Izq(Texto(5), 5) + Blancos(2) + Izq(Texto(6), 5) + Blancos(2) + Izq(nombre.left(50), 50) + QLatin1Char(' ') +
                     Cifra(normal, movimientos_emisor_cpp::kMonto, 15) + QLatin1Char(' ') +
                     Cifra(anotacion, movimientos_emisor_cpp::kMonto, 15));
  // A long share name continues below in pieces of 50: one of 120 characters gives 50 in the row,
  // then lines of 50 and 20. For funds the name is emptied, so it is cut at 50.
  for (nombre = fondos_ ? QString() : nombre.mid(50); !nombre.isEmpty(); nombre = nombre.mid(50))
    motor.ImprimaLinea(Blancos(49) + Izq(nombre.left(50), 50));
  total.normal += normal;
  total.anotacion += anotacion;
  if (subtotal) {
    subtotal->normal += normal;
    subtotal->anotacion += anotacion;
  }
  AgregueTipo();
}

// A type's piece: its code right-aligned in 3 and its description right-aligned in 30. A new
// code for the share list is one found nowhere; for the funds, one found nowhere at a piece's start.
void MovimientosEmisor::AgregueTipo() {
  const QString codigo = Der(Texto(3), 3);
  const qsizetype donde = TiposUsados.indexOf(codigo);
  // A piece takes 3+30 = 33 characters, with no separator between pieces. ImprimaCierre cuts the
  // string by that same stride, so both widths must change together.
  if (donde < 0 || (fondos_ && donde % 33 != 0)) TiposUsados += codigo + Der(Texto(16), 30);
}

void MovimientosEmisor::ImprimaCierre() {
  QString explicacion = QStringLiteral("Explicación de los tipos de movimientos (TM): ");
  // Walks the pieces of 33: with two types the string has 66 characters, so i takes 0 and 33 and
  // the loop ends at 66. The description loses its padding here.
  for (qsizetype i = 0; i + 33 <= TiposUsados.size(); i += 33)
    explicacion += TiposUsados.mid(i, 3) + QStringLiteral(" - [") + TiposUsados.mid(i + 3, 30).trimmed() + QStringLiteral("]; ");
  // Takes off the last separator before the full stop; with no types collected the introduction
  // stays whole.
  if (explicacion.endsWith(QStringLiteral("; "))) explicacion.chop(2);
  motor.ImprimaMemo(explicacion + QLatin1Char('.'));
  const QString resumen = Resumen();
  // The two blanks separate the filter summary from the user sentence and are dropped when there
  // is no summary.
  motor.ImprimaMemo(resumen + (resumen.isEmpty() ? QString() : QStringLiteral("  ")) +
                    QStringLiteral("El informe ha sido impreso por el usuario ") + ModUtil::DevuelvaParametro("u").trimmed() +
                    QLatin1Char('.'));
}

// The filters given, named in their order; empty without any.
QString MovimientosEmisor::Resumen() const {
  // Null when no single emission is chosen.
  const Emision* e = listas->Elegida();
  // fondos_ is tested first because Isin is null for funds. Index 0 and -1, which means no
  // selection, do not count as a chosen ISIN.
  const bool isin = !fondos_ && Isin->currentIndex() > 0;
  const bool filtro = e || !txtNum_acc->text().trimmed().isEmpty() || !txOperacion->text().trimmed().isEmpty() ||
                      !txDepositante->text().trimmed().isEmpty();
  if (!filtro) return QString();
  // The fund wording uses labels with a small first letter, so "Operación: " becomes "operación:
  // "; shares keep the capital.
  auto rotulo = [this](const char* texto) {
    const QString r = QString::fromUtf8(texto);
    return fondos_ ? r.left(1).toLower() + r.mid(1) : r;
  };
  QString texto = fondos_ ? QStringLiteral("El informe ha sido delimitado según el siguiente criterio: ")
                          : QStringLiteral("El informe ha sido filtrado con el(los) siguiente(s) criterio(s): ");
  if (!txtNum_acc->text().trimmed().isEmpty())
    texto += rotulo(fondos_ ? "Inversionista: " : "Accionista: ") + txtnom_acc->text().trimmed() + QStringLiteral("; ");
  if (!txOperacion->text().trimmed().isEmpty())
    texto += rotulo("Operación: ") + Funciones_Varias::QuiteCerosIzquierda(txOperacion->text()).trimmed() + QStringLiteral("; ");
  if (!txDepositante->text().trimmed().isEmpty())
    texto += rotulo("Depositante: ") + txNombreDepositante->text().trimmed() + QStringLiteral("; ");
  if (e) texto += rotulo("Serie: ") + e->Serie.trimmed() + QStringLiteral("; ");
  if (isin) texto += QStringLiteral("Isin: ") + Isin->currentText().trimmed() + QStringLiteral("; ");
  // Each item ends in "; ", and the test above ensures at least one was added, so these two
  // characters are a separator and not part of the introduction.
  texto.chop(2);
  return texto + QLatin1Char('.');
}
