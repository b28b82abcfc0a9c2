/*
 * Shows extraordinary guarantee contributions in a grid and describes their export to CSV,
 * filtered by dates, texts, type and state. The design constant tells the base report which result
 * column feeds each grid column and file field, so it and the select list in Sentencia must change
 * together. The constructor builds the filter boxes, sets the four dates to the server's today,
 * clears the other filters and runs a first query. Condiciones reads the boxes each time a
 * statement is built, and counts on PuedeConsultar having turned away malformed dates.
 */
#include "repo/guarantees/REOEXTR.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace reoextr_cpp {

// Kept at namespace scope because the design below stores its address, which must stay valid for
// as long as a report uses it.
const ListaCodigos kEntidades = ListaEntidades("Entidad");

// The numbers are positions in the select list of Sentencia, counted from 1; inserting a column
// there shifts every later one here. The file has one field fewer than the grid because 9 and 10
// share a field, which falls under the Serie heading.
const DisenoInformeGarantias kDiseno{
    .nombre = "REOEXTR",
    .titulo = "Aportes Extraordinarios",
    .columnas = {{"ContratoNegociaciónHOY", 1}, {"Consecutivo", 2},        {"Pacto", 3},
                 {"Aporte", 4},                 {"Custodio", 5},           {"Facial", 6, "###,##0.00"},
                 {"Estado", 7},                 {"Emisor", 8},             {"Instrumento", 9},
                 {"Serie", 10},                 {"Isin", 11},              {"Cuenta", 12},
                 {"Origen Actual", 13},         {"Operación Entrada", 14}, {"Operación Salida", 15},
                 {"Tipo Título", 16},           {"Registrado Por", 17},    {"Autorizado Por", 18},
                 {"Traspaso Ingreso", 19},      {"Traspaso Salida", 20},   {"CENAC", 21},
                 {"Confirmación", 22},          {"Devolucion", 23},        {"CuentaValorOrigen", 24}},
    .archivo = "APORTES_GARANTIA.CSV",
    .encabezado = "Operacion,Consecutivo,Pacto,Aporte,Custodio,Facial,Estado,Emisor,Serie,Isin,Cuenta,Operación de "
                  "Entrada,Operación Origen, Operacion de Salida, Tipo Título, Registrado Por, Autorizado "
                  "Por,Traspaso Ingreso, Traspaso Salida, CENAC, Confirmación, Devolución, Cuenta Valor Origen",
    // The issuer as text: a numeric issuer code is no amount. Instrument and series run together.
    .campos = {{1},  {2},  {3},  {4},  {5},  {6},  {7},  {8},  {9, CampoArchivo::Texto, 10}, {11}, {12}, {13},
               {14}, {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}},
    .lista = &kEntidades,
    .sinDatos = "No hay datos de Garantías para los parámetros indicados",
    .comaFinal = true};

const char* const kEstados[] = {"TODOS", "PROCESADO", "RECHAZADO", "VENCIDA", "ACTIVO", "DEVUELTO", "PENDIENTE"};
// The text of an untouched date box. It has to match the mask set in Fecha, or Llena would take
// empty boxes for filled ones.
const QString kVacia = QStringLiteral("__/__/____");

// Typed text found anywhere: "%", "_" and "[" typed match themselves.
QString Contiene(const QString& columna, const QString& texto) {
  // The opening bracket has to be escaped first, since the other two replacements add brackets of
  // their own. Typing 5% gives the pattern %5[%]%; in the reverse order the added bracket would
  // itself be escaped and the pattern would no longer match a percent sign.
  QString t = texto;
  t.replace(QLatin1Char('['), QStringLiteral("[[]")).replace(QLatin1Char('%'), QStringLiteral("[%]"));
  t.replace(QLatin1Char('_'), QStringLiteral("[_]"));
  return columna + QStringLiteral(" like ") + ModUtil::EncierreEnComillas(QLatin1Char('%') + t + QLatin1Char('%'));
}

// Year first and without separators, the date does not depend on the server's day and month order:
// 05/03/2024 with 23:59:59 gives '20240305 23:59:59'. A text that is no date would leave the day
// part empty, so the box must be filled and valid beforehand.
QString Limite(const plataforma::CajaMascara* caja, const char* hora) {
  const QDate d = QDate::fromString(caja->Texto().trimmed(), QStringLiteral("dd/MM/yyyy"));
  return ModUtil::EncierreEnComillas(d.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ') + QLatin1String(hora));
}

bool Llena(const plataforma::CajaMascara* caja) { return caja->Texto() != kVacia; }

plataforma::CajaMascara* Fecha(QWidget* padre, const char* nombre) {
  auto* c = new plataforma::CajaMascara(padre);
  c->setObjectName(QLatin1String(nombre));
  c->FijeMascara(QStringLiteral("##/##/####"));
  return c;
}

QLineEdit* Texto(QWidget* padre, const char* nombre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QLatin1String(nombre));
  return c;
}

QComboBox* Estados(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QLatin1String(nombre));
  c->setEditable(true);
  for (const char* e : kEstados) c->addItem(QLatin1String(e));
  return c;
}

// A frame of labelled boxes, one pair a row.
QGroupBox* Marco(QWidget* padre, const char* titulo, std::initializer_list<std::pair<const char*, QWidget*>> pares) {
  // Titles and labels are read as UTF-8 because some carry accents, while the object names
  // elsewhere are plain ASCII.
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  auto* l = new QGridLayout(g);
  int fila = 0;
  for (const auto& [rotulo, control] : pares) {
    auto* r = new QLabel(QString::fromUtf8(rotulo), g);
    r->setBuddy(control);
    // The boxes were created under the filter panel; from here the frame is their parent and
    // deletes them with itself.
    control->setParent(g);
    l->addWidget(r, fila, 0);
    // The row advances only here, after the label has used the same number.
    l->addWidget(control, fila++, 1);
  }
  return g;
}

QRadioButton* Opcion(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = new QRadioButton(QString::fromUtf8(texto), padre);
  b->setObjectName(QLatin1String(nombre));
  return b;
}

}  // namespace reoextr_cpp

REOEXTR::REOEXTR(QWidget* padre) : InformeGarantias(reoextr_cpp::kDiseno, padre) {
  // The boxes must exist before the date fill, LimpieFiltros and the first query, which all use
  // them.
  AgregueAlCuerpo(ConstruyaFiltros());
  Cargue();
  // Today is taken from the server and not from the workstation's clock, in the dd/mm/yyyy order
  // that the masks and the date parsing expect. If no row comes back, the date boxes are left as
  // they were.
  ModUtil::EjecuteSql(QStringLiteral(" select convert(char(10),getdate(),103)"));
  if (Funciones_Varias::HayFila())
    for (plataforma::CajaMascara* c : {MaskEdBox1, MaskEdBox2, MaskEdBox3, MaskEdBox4})
      c->FijeTexto(Funciones_Varias::DevuelvaColumna(1));
  ModUtil::CanceleResultados();
  // Leaves the dates just set in place. With all four on today, the first query finds
  // contributions made today or whose pact matures today.
  LimpieFiltros();
  ConsulteAportes();
}

QWidget* REOEXTR::ConstruyaFiltros() {
  auto* filtros = new QWidget(this);
  auto* fila = new QHBoxLayout(filtros);
  fila->setContentsMargins(0, 0, 0, 0);
  MaskEdBox1 = reoextr_cpp::Fecha(filtros, "MaskEdBox1");
  MaskEdBox2 = reoextr_cpp::Fecha(filtros, "MaskEdBox2");
  MaskEdBox3 = reoextr_cpp::Fecha(filtros, "MaskEdBox3");
  MaskEdBox4 = reoextr_cpp::Fecha(filtros, "MaskEdBox4");
  txtOperacion = reoextr_cpp::Texto(filtros, "txtOperacion");
  txtCuenta = reoextr_cpp::Texto(filtros, "txtCuenta");
  txtTraspaso = reoextr_cpp::Texto(filtros, "txtTraspaso");
  txtEmisor = reoextr_cpp::Texto(filtros, "txtEmisor");
  txtInstrumento = reoextr_cpp::Texto(filtros, "txtInstrumento");
  txtSerie = reoextr_cpp::Texto(filtros, "txtSerie");
  fila->addWidget(reoextr_cpp::Marco(filtros, "Fecha del Aporte", {{"Inicial", MaskEdBox1}, {"Final", MaskEdBox2}}));
  fila->addWidget(reoextr_cpp::Marco(filtros, "Vencimiento del Pacto", {{"Inicial", MaskEdBox3}, {"Final", MaskEdBox4}}));
  fila->addWidget(reoextr_cpp::Marco(filtros, "Varios",
                                     {{"Operación", txtOperacion}, {"Cuenta", txtCuenta}, {"Traspaso", txtTraspaso}}));
  fila->addWidget(reoextr_cpp::Marco(filtros, "Emisión",
                                     {{"Emisor", txtEmisor}, {"Instrumento", txtInstrumento}, {"Serie/ISIN", txtSerie}}));
  auto* tipo = new QGroupBox(QStringLiteral("Tipo"), filtros);
  auto* tipos = new QVBoxLayout(tipo);
  // The three buttons share one parent, so Qt lets only one of them be checked at a time.
  OptAmbos = reoextr_cpp::Opcion(tipo, "OptAmbos", "Ambos");
  OptValores = reoextr_cpp::Opcion(tipo, "OptValores", "Valores");
  OptEfectivo = reoextr_cpp::Opcion(tipo, "OptEfectivo", "Efectivo");
  for (QRadioButton* b : {OptAmbos, OptValores, OptEfectivo}) tipos->addWidget(b);
  fila->addWidget(tipo);
  auto* estado = new QGroupBox(QStringLiteral("Estado"), filtros);
  auto* estados = new QHBoxLayout(estado);
  cboEstado1 = reoextr_cpp::Estados(estado, "cboEstado1");
  cboEstado2 = reoextr_cpp::Estados(estado, "cboEstado2");
  auto* y = new QLabel(QStringLiteral("Y"), estado);
  y->setObjectName(QStringLiteral("Label12"));
  estados->addWidget(cboEstado1);
  estados->addWidget(y);
  estados->addWidget(cboEstado2);
  fila->addWidget(estado);
  btnConsultarAportes = new QPushButton(QStringLiteral("Consultar"), filtros);
  btnConsultarAportes->setObjectName(QStringLiteral("btnConsultarAportes"));
  // Passing this as the context ends the connection when the report is destroyed, so the lambda
  // cannot run on a dead object.
  connect(btnConsultarAportes, &QPushButton::clicked, this, [this] { ConsulteAportes(); });
  fila->addWidget(btnConsultarAportes);
  fila->addStretch(1);
  return filtros;
}

// Empties the grid and every filter except the four dates, which the constructor relies on.
void REOEXTR::LimpieFiltros() {
  LimpieCuadricula();
  for (QLineEdit* t : {txtOperacion, txtCuenta, txtTraspaso, txtEmisor, txtInstrumento, txtSerie}) t->clear();
  OptAmbos->setChecked(true);
  cboEstado1->setCurrentIndex(0);
  cboEstado2->setCurrentIndex(0);
}

bool REOEXTR::PuedeConsultar() {
  for (plataforma::CajaMascara* c : {MaskEdBox1, MaskEdBox2, MaskEdBox3, MaskEdBox4}) {
    // An untouched box is accepted, as it means that side has no limit. A partly typed date or an
    // impossible one such as 31/02/2024 is refused, and the focus goes to the first box at fault.
    if (!reoextr_cpp::Llena(c) || QDate::fromString(c->Texto().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) continue;
    plataforma::MsgBox(QStringLiteral("Fecha incorrecta"), plataforma::vbExclamation);
    c->setFocus();
    return false;
  }
  return true;
}

// The export writes its dates as MM/DD/YYYY, the entry operation before the origin, and
// ignores the states.
QString REOEXTR::Sentencia(bool exportacion) const {
  const QString estilo = exportacion ? QStringLiteral("101") : QStringLiteral("103");
  // Every date column goes through this one helper, so a statement cannot mix the two date orders.
  auto fecha = [&estilo](const char* columna) {
    return QStringLiteral("convert(char(10),a.") + QLatin1String(columna) + QLatin1Char(',') + estilo + QLatin1Char(')');
  };
  // These fill positions 13 and 14. The grid labels them origin then entry and the file heading
  // has them the other way round, so the swap is made here and the design keeps the same numbers
  // for both.
  const QString operaciones = exportacion ? QStringLiteral("a.OperacionEntrada, a.OperacionOrigen")
                                          : QStringLiteral("a.OperacionOrigen, a.OperacionEntrada");
  return QStringLiteral("select a.ContratoNegociacionHoy, a.Consecutivo, ") + fecha("FechaPlazo") + QStringLiteral(", ") +
         fecha("FechaAporte") +
         QStringLiteral(", a.Custodio, a.Facial, a.Estado, a.Emisor, a.Instrumento, a.Serie, a.Isin, a.Cuenta, ") +
         operaciones +
         QStringLiteral(", a.OperacionSalida, a.TipoTitulo, a.RegistradoPor, a.AutorizadoPor, a.TraspasoIngreso, "
                        "a.TraspasoEgreso, a.REGISTRO, ") +
         fecha("Confirmacion") + QStringLiteral(", ") + fecha("Devolucion") +
         QStringLiteral(", a.CuentaValor from bursatil..vista_APORTES_EXTRAORDINARIOS a where ") + Condiciones(exportacion) +
         QStringLiteral(" order by a.Custodio");
}

QString REOEXTR::Condiciones(bool exportacion) const {
  using reoextr_cpp::Contiene;
  using reoextr_cpp::Limite;
  using reoextr_cpp::Llena;
  QStringList c;
  // One condition on the custodian is added in either case, so the list is never empty and the
  // where clause always has something after it.
  c << (Unpuesto->isChecked() ? QStringLiteral("a.Custodio = ") + ModUtil::EncierreEnComillas(CodigoPuesto())
                              : QStringLiteral("a.Custodio = a.Custodio"));
  // With all four dates filled, a row needs to fall in only one of the two ranges. For
  // contributions in January and maturities in February, one made on 10/01 that matures on 15/06
  // is listed. The parentheses keep the or apart from the conditions joined with and.
  if (Llena(MaskEdBox1) && Llena(MaskEdBox2) && Llena(MaskEdBox3) && Llena(MaskEdBox4)) {
    c << QStringLiteral("(a.FechaAporte between ") + Limite(MaskEdBox1, "00:00:00") + QStringLiteral(" and ") +
             Limite(MaskEdBox2, "23:59:59") + QStringLiteral(" or a.FechaPlazo between ") + Limite(MaskEdBox3, "00:00:00") +
             QStringLiteral(" and ") + Limite(MaskEdBox4, "23:59:59") + QLatin1Char(')');
  } else {
    // With at least one date blank, each filled one is a separate limit and a row must meet them
    // all; a blank side stays open.
    if (Llena(MaskEdBox1)) c << QStringLiteral("a.FechaAporte >= ") + Limite(MaskEdBox1, "00:00:00");
    if (Llena(MaskEdBox2)) c << QStringLiteral("a.FechaAporte <= ") + Limite(MaskEdBox2, "23:59:59");
    if (Llena(MaskEdBox3)) c << QStringLiteral("a.FechaPlazo >= ") + Limite(MaskEdBox3, "00:00:00");
    if (Llena(MaskEdBox4)) c << QStringLiteral("a.FechaPlazo <= ") + Limite(MaskEdBox4, "23:59:59");
  }
  // Pairs each box with the column it searches and, where otra is set, a second column that may
  // match instead: a transfer by entry or exit, a series by Serie or Isin. A new text filter needs
  // only another row.
  const struct {
    const QLineEdit* caja;
    const char *columna, *otra;
  } textos[] = {{txtOperacion, "a.ContratoNegociacionHoy", nullptr}, {txtCuenta, "a.Cuenta", nullptr},
                {txtTraspaso, "a.TraspasoIngreso", "a.TraspasoEgreso"}, {txtEmisor, "a.Emisor", nullptr},
                {txtInstrumento, "a.Instrumento", nullptr},            {txtSerie, "a.Serie", "a.Isin"}};
  for (const auto& t : textos) {
    if (t.caja->text().isEmpty()) continue;
    const QString una = Contiene(QLatin1String(t.columna), t.caja->text());
    // The pair is parenthesised because and binds tighter than or; without that, a match in the
    // second column would bypass the other filters.
    c << (t.otra ? QLatin1Char('(') + una + QStringLiteral(" or ") + Contiene(QLatin1String(t.otra), t.caja->text()) +
                       QLatin1Char(')')
                 : una);
  }
  if (!exportacion && cboEstado1->currentIndex() >= 1) {
    const QString primero = Contiene(QStringLiteral("a.Estado"), cboEstado1->currentText());
    c << (cboEstado2->currentIndex() >= 1
              ? QLatin1Char('(') + primero + QStringLiteral(" or ") +
                    Contiene(QStringLiteral("a.Estado"), cboEstado2->currentText()) + QLatin1Char(')')
              : primero);
  }
  // Cash and securities are told apart by the Isin column alone; with Ambos checked, neither
  // condition is added.
  if (OptEfectivo->isChecked()) c << QStringLiteral("a.Isin = ''");
  if (OptValores->isChecked()) c << QStringLiteral("a.Isin <> ''");
  return c.join(QStringLiteral(" and "));
}
