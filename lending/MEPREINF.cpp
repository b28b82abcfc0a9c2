/*
 * Lists securities loans by the chosen filters and opens the windows and reports that belong to
 * them. Cargue fills the combos, fixes the participant for callers of a company other than
 * gSiglaEmpresa and makes the first query; ArmeLlamadaPrestamos turns the filter controls into one
 * procedure call, and LleneGrid reads its rows into Ofertas. Each row's lender agency is held
 * beside the grid in agenciaPrestamista_ and drives the colouring together with the hidden kIngBol
 * column. The detail windows get their loan through gOperacionPrestamo and gFechaPrestamo, set
 * from the current row just before they open.
 */
#include "lending/MEPREINF.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CETBAR.h"
#include "foundation/COMUNES.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "lending/GlobalesPrestamo.h"
#include "picklists/ListaConOrden.h"
#include "lending/MEHLPPRE.h"
#include "lending/MEPRECLI.h"
#include "lending/MEPRENOT.h"
#include "lending/MEPREPAG.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace mepreinf_cpp {

// What a date box reads when nothing is typed; FechaSql turns exactly this text into no date.
const QString kSinFecha = QStringLiteral("__/__/____");
const QString kTodos = QStringLiteral("TODOS");
const QString kTodasMonedas = QStringLiteral("TODAS LAS MONEDAS");
const QColor kAmarillo(255, 255, 0);  // 65535
const QColor kVerde(0, 255, 0);       // 65280
const QColor kNegro(0, 0, 0);

// The first text of each pair is the key ProceseBoton compares, so a change there must be made in
// both places.
const BotonPantalla kBotones[] = {
    {"Refrescar", "Refrescar"}, {"Imprimir", "Imprimir"}, {"Visualizar", "Visualizar"},
    {"Ascii", "Ascii"},         {"Notas", "Notas"},       {"Clientes", "Clientes"},
    {"DerechosEconomicos", "Derechos Económicos"},        {"Limpiar", "Limpiar"},
    {"Salir", "Salir"}};

// Grid columns filled from a result column with a number format; the rest are texts.
struct Formato {
  // columna counts grid columns from 0, resultado counts result columns from 1.
  int columna, resultado;
  const char* mascara;
};
// AgregueFila appends these cells in the order of this array and does not look at columna, so the
// entries must run through the grid columns without a gap, right after the seven text cells.
const Formato kFormatos[] = {
    {MEPREINF::kFacial, 10, "#,###,##0"},           {MEPREINF::kPrecioHoy, 11, "#,##0.00"},
    {MEPREINF::kTransadoHoy, 12, "#,##0.00"},       {MEPREINF::kPrecioPlazo, 13, "##0.00"},
    {MEPREINF::kTransadoPlazo, 14, "#,##0.00"},     {MEPREINF::kRendimiento, 15, "##0.0#"},
    {MEPREINF::kGarantia, 16, "#0.0#"},             {MEPREINF::kDias, 17, "#0"},
    {MEPREINF::kOperacionHoy, 18, "###########0"}, {MEPREINF::kOperacionPlazo, 19, "###########0"}};

const char* const kTitulos[] = {"Emisor",      "Instr.",     "Serie",        "Prestatario",  "Prestamista",
                                "Fec. Prest.", "Plazo",      "Facial",       "Precio Hoy",   "Trans. Hoy",
                                "Precio Plazo", "Trans. Plazo", "Rend",      "% Gar.",       "Dias",
                                "Op. Hoy",     "Op. Plazo",  "ing_bol"};

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Parametro(const char* letra) { return ModUtil::DevuelvaParametro(letra).trimmed(); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

QComboBox* Combo(QWidget* padre, const char* nombre, bool sinTeclas) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  if (sinTeclas) plataforma::InstaleFiltroTeclas(c, [](int& tecla) { tecla = 0; });
  return c;
}

void AviseError(const QString& texto, const QString& titulo) { plataforma::MsgBox(texto, plataforma::vbCritical, titulo); }

// A cell's text colour; its background stays (the grey of the current row).
void FijeLetra(plataforma::Cuadricula& tabla, int fila, int columna, const QColor& letra) {
  plataforma::ModeloCuadricula& m = tabla.Modelo();
  // FijeColor takes both colours at once, so the present background is read back and passed on; a
  // cell without one passes an invalid QColor.
  const QVariant fondo = m.data(m.index(fila, columna), Qt::BackgroundRole);
  m.FijeColor(fila, columna, fondo.isValid() ? fondo.value<QColor>() : QColor(), letra);
}

}  // namespace mepreinf_cpp

MEPREINF::MEPREINF(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("MEPREINF"));
  setWindowTitle(QStringLiteral("Información de los Préstamos Realizados"));
  Tbar2 = CreeBarra(this, "Tbar2", mepreinf_cpp::kBotones);
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &MEPREINF::ProceseBoton);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  auto* marco = new QGroupBox(this);
  marco->setObjectName(QStringLiteral("Frame1"));
  ArmeFiltros(marco);
  columna->addWidget(marco);

  Ofertas = new plataforma::Cuadricula(this);
  Ofertas->setObjectName(QStringLiteral("Ofertas"));
  Ofertas->FijeColumnas(kColumnas);
  for (int c = 0; c < kColumnas; ++c) Ofertas->FijeTituloColumna(c, QString::fromUtf8(mepreinf_cpp::kTitulos[c]));
  for (const auto& f : mepreinf_cpp::kFormatos) Ofertas->FijeAlineacionColumna(f.columna, Qt::AlignRight | Qt::AlignVCenter);
  // Hidden from the user but still filled: ColoreeFila reads the borrower's agency from it.
  Ofertas->FijeAnchoColumna(kIngBol, 0);
  Ofertas->FijeColumnaOculta(kIngBol, true);
  columna->addWidget(Ofertas, 1);
  // Ties in the chosen column are settled by issuer and then by today's price.
  orden = new ListaConOrden(Ofertas, [](int c) {
    return std::vector<plataforma::CriterioOrden>{{c, true}, {kEmisor, true}, {kPrecioHoy, true}};
  });
  // Colours are worked out again for the row that now stands at each position.
  orden->trasOrdenar = [this] { ColoreeFilas(); };
}

void MEPREINF::ArmeFiltros(QWidget* marco) {
  auto* rejilla = new QGridLayout(marco);
  txtnem_emi = CajaIssue("txtnem_emi");
  txtnem_ins = CajaIssue("txtnem_ins");
  txtserie = CajaIssue("txtserie");
  plataforma::InstaleSalida(txtnem_emi, [this] { ReviseEmisor(); });
  plataforma::InstaleSalida(txtnem_ins, [this] { ReviseInstrumento(); });
  plataforma::InstaleSalida(txtserie, [this] { RevisePapel(); });
  lblnem_emi = new EtiquetaClic(QStringLiteral("Emisor"), marco);
  lblnem_emi->setObjectName(QStringLiteral("lblnem_emi"));
  lblnem_emi->setBuddy(txtnem_emi);
  lblnem_emi->alDobleClic = [this] { EscojaEmision(); };
  cmbparticipante = mepreinf_cpp::Combo(marco, "cmbparticipante", false);
  cmbposicion = mepreinf_cpp::Combo(marco, "cmbposicion", true);
  monedas = mepreinf_cpp::Combo(marco, "monedas", true);
  cmbfecha = mepreinf_cpp::Combo(marco, "cmbfecha", false);
  mskfec_ini = new plataforma::CajaMascara(marco);
  mskfec_ini->setObjectName(QStringLiteral("mskfec_ini"));
  mskfec_fin = new plataforma::CajaMascara(marco);
  mskfec_fin->setObjectName(QStringLiteral("mskfec_fin"));
  for (plataforma::CajaMascara* f : {mskfec_ini, mskfec_fin}) f->FijeMascara(QStringLiteral("##/##/####"));

  // Each field takes two layout columns, label then box: field 2 of a row uses columns 4 and 5,
  // which leaves column 6 for the loan type frame. The first field reuses lblnem_emi, made earlier
  // because it answers double clicks.
  const auto fila = [&](int r, int c, const QString& etiqueta, const char* nombre, QWidget* caja) {
    QLabel* l = r == 0 && c == 0 ? lblnem_emi : new QLabel(etiqueta, marco);
    if (l != lblnem_emi) {
      l->setObjectName(QString::fromLatin1(nombre));
      l->setBuddy(caja);
    }
    rejilla->addWidget(l, r, c * 2);
    rejilla->addWidget(caja, r, c * 2 + 1);
  };
  fila(0, 0, QString(), "", txtnem_emi);
  fila(0, 1, QStringLiteral("Instrum."), "lblnem_ins", txtnem_ins);
  fila(0, 2, QStringLiteral("Serie"), "lblserie", txtserie);
  fila(1, 0, QStringLiteral("Participante"), "lblparticipante", cmbparticipante);
  fila(1, 1, QStringLiteral("Posición"), "Label1", cmbposicion);
  fila(1, 2, QStringLiteral("Moneda"), "lblmonedas", monedas);
  fila(2, 0, QStringLiteral("Filtro de Fecha"), "Label2", cmbfecha);
  fila(2, 1, QStringLiteral("Inicio"), "Label3", mskfec_ini);
  fila(2, 2, QStringLiteral("Fin"), "Label4", mskfec_fin);

  auto* tipo = new QGroupBox(QStringLiteral("Tipo de Préstamo"), marco);
  tipo->setObjectName(QStringLiteral("Frame2"));
  auto* opciones = new QVBoxLayout(tipo);  // stacked over the three rows beside it, so that the form fits its own width
  optambos = new QRadioButton(QStringLiteral("Ambos"), tipo);
  optvoluntario = new QRadioButton(QStringLiteral("Voluntario"), tipo);
  optautomatico = new QRadioButton(QStringLiteral("Forzoso"), tipo);
  optambos->setObjectName(QStringLiteral("optambos"));
  optvoluntario->setObjectName(QStringLiteral("optvoluntario"));
  optautomatico->setObjectName(QStringLiteral("optautomatico"));
  for (QRadioButton* o : {optambos, optvoluntario, optautomatico}) opciones->addWidget(o);
  optambos->setChecked(true);
  rejilla->addWidget(tipo, 0, 6, 3, 1);
}

QLineEdit* MEPREINF::CajaIssue(const char* nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
  plataforma::InstaleFiltroTeclas(caja, [](int& tecla) {
    // 13 is Enter: it is swallowed and replaced by a Tab, so the focus moves on and the exit check
    // of the box runs.
    if (tecla != 13) return;
    tecla = 0;
    CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  });
  return caja;
}

// The order matters: the combos must hold their entries before a participant can be chosen in
// them, and the filters must stand before the first query reads them.
void MEPREINF::Cargue() {
  resize(11565 / COMUNES::kTwipsPorPixel, 6375 / COMUNES::kTwipsPorPixel);
  move(45 / COMUNES::kTwipsPorPixel, 180 / COMUNES::kTwipsPorPixel);
  CETBAR::AplaneBarra(Tbar2);
  carga_combos();
  if (!EsBolsa()) {
    // Builds the same company-branch text that carga_combos puts in the list. The locked combo
    // only shows it; EmpresaFiltro and SucursalFiltro take the caller's parameters directly.
    ModUtil::ValorCombo(cmbparticipante, mepreinf_cpp::Parametro("t") + QLatin1Char('-') + mepreinf_cpp::Parametro("e"));
    cmbparticipante->setEnabled(false);
  }
  orden->MarqueColumnaInicial();
  lleno_grid();
}

bool MEPREINF::EsBolsa() const { return mepreinf_cpp::Parametro("t") == gSiglaEmpresa; }

// Each query is read to its last row before the next is sent, since the row functions work on one
// current result. Positions and texts of the entries carry meaning, because the filter functions
// test them.
void MEPREINF::carga_combos() {
  cmbparticipante->clear();
  cmbparticipante->addItem(mepreinf_cpp::kTodos);
  ModUtil::EjecuteSql(QStringLiteral(
      "select distinct m.nemo_pue, m.nemo_sucur from estandar..MEPUESTO m, seguridad..SEMPRESA s "
      "where m.nemo_pue = s.nemo_emp and m.nemo_sucur = s.nemo_suc and s.tip_emp = 'PUEST' and s.est_emp = 'A' "
      "order by m.nemo_pue, m.nemo_sucur"));
  while (Funciones_Varias::HayFila())
    cmbparticipante->addItem(mepreinf_cpp::Columna(1).trimmed() + QLatin1Char('-') + mepreinf_cpp::Columna(2).trimmed());
  cmbparticipante->setCurrentIndex(0);

  cmbposicion->clear();
  cmbposicion->addItems({QStringLiteral("Ambos"), QStringLiteral("Prestatario"), QStringLiteral("Prestamista")});
  cmbposicion->setCurrentIndex(0);

  monedas->clear();
  monedas->addItem(mepreinf_cpp::kTodasMonedas);
  ModUtil::EjecuteSql(QStringLiteral(
      "select distinct g.cod_mone, g.des_mone from bursatil..GEMONEDA g, bursatil..GEINSTRU i, estandar..MEPREOPE o "
      "where g.cod_mone = i.cod_mone and i.nemo_ins = o.nemo_ins"));
  // The code leads each entry because ArmeLlamadaPrestamos cuts it back with left(2): code 1 is
  // listed with 01 in front and goes into the call as 01.
  while (Funciones_Varias::HayFila())
    monedas->addItem(ModUtil::FormateeConMascara(mepreinf_cpp::Columna(1).trimmed(), QStringLiteral("00")) +
                     QLatin1Char(' ') + mepreinf_cpp::Columna(2).left(15));
  monedas->setCurrentIndex(0);

  cmbfecha->clear();
  cmbfecha->addItems({QStringLiteral("Ejecución del Préstamo"), QStringLiteral("Vencimiento del Préstamo")});
  cmbfecha->setCurrentIndex(-1);
}

QString MEPREINF::EmpresaFiltro() const {
  if (!EsBolsa()) return mepreinf_cpp::Parametro("t");
  if (cmbparticipante->currentIndex() <= 0) return QString();
  return cmbparticipante->currentText().section(QLatin1Char('-'), 0, 0).trimmed();
}

// The branch of the same choice: what follows the first hyphen, so ABC-01 gives 01.
QString MEPREINF::SucursalFiltro() const {
  if (!EsBolsa()) return mepreinf_cpp::Parametro("e");
  if (cmbparticipante->currentIndex() <= 0) return QString();
  const QString t = cmbparticipante->currentText();
  return t.mid(t.indexOf(QLatin1Char('-')) + 1).trimmed();
}

QString MEPREINF::FechaSql(const plataforma::CajaMascara* caja) const {
  const QString t = caja->Texto();
  // Recuts the typed date by position: 05/11/2003 becomes 20031105.
  return t == mepreinf_cpp::kSinFecha ? QString() : t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

QString MEPREINF::ArmeLlamadaPrestamos() const {
  using mepreinf_cpp::Literal;
  const QString posicion = cmbposicion->currentText() == QLatin1String("Prestatario")   ? QStringLiteral("C")
                           : cmbposicion->currentText() == QLatin1String("Prestamista") ? QStringLiteral("V")
                                                                                        : QStringLiteral("A");
  const QString moneda = monedas->currentText() == mepreinf_cpp::kTodasMonedas ? QString() : monedas->currentText().left(2);
  // No entry chosen means no kind of date; execution goes as O and maturity as P.
  const QString tipoFecha = cmbfecha->currentIndex() < 0 ? QString() : cmbfecha->currentIndex() == 0 ? QStringLiteral("O") : QStringLiteral("P");
  const QString tipo = optvoluntario->isChecked() ? QStringLiteral("N") : optautomatico->isChecked() ? QStringLiteral("S") : QStringLiteral("A");
  // The procedure takes its arguments by position, so their order and their count of thirteen are
  // fixed. A text, currency or date filter left open travels as an empty literal, and the caller's
  // own company and branch close the list even when the participant filter names another.
  const QStringList argumentos = {Literal(txtnem_emi->text().trimmed()), Literal(txtnem_ins->text().trimmed()),
                                  Literal(txtserie->text().trimmed()),   Literal(EmpresaFiltro()),
                                  Literal(SucursalFiltro()),             Literal(posicion),
                                  Literal(moneda),                       Literal(tipoFecha),
                                  Literal(FechaSql(mskfec_ini)),         Literal(FechaSql(mskfec_fin)),
                                  Literal(tipo),                         Literal(mepreinf_cpp::Parametro("t")),
                                  Literal(mepreinf_cpp::Parametro("e"))};
  return QStringLiteral("exec estandar..sp_PRE_info_prestamos ") + argumentos.join(QLatin1Char(','));
}

// Tells an error row from a loan by its first column: a number other than zero is an error, with
// the message in column 2, while an issuer code such as ABC does not convert and counts as data.
// So does a 0.
bool MEPREINF::EsFilaError() {
  bool numero = false;
  const double valor = mepreinf_cpp::Columna(1).trimmed().toDouble(&numero);
  return numero && valor != 0;
}

void MEPREINF::lleno_grid() { LleneGrid(false); }

// An error row clears the filters and asks once more; an error row again leaves the grid empty.
void MEPREINF::LleneGrid(bool tras_error) {
  Ofertas->Limpie();
  // Cleared with the grid, because its keys are the identities of the rows just removed.
  agenciaPrestamista_.clear();
  ModUtil::EjecuteSql(ArmeLlamadaPrestamos());
  // This call already stands on the first row, which is why the loop below adds a row before it
  // asks for the next.
  if (!Funciones_Varias::HayFila()) return;
  if (EsFilaError()) {
    // Copied before the results are cancelled, while the row can still be read.
    const QString mensaje = mepreinf_cpp::Columna(2).trimmed();
    ModUtil::CanceleResultados();
    mepreinf_cpp::AviseError(mensaje, QStringLiteral("VORTA"));
    // The flag allows a single retry. LimpieCajas is used because LimpieFiltros would start a
    // fresh query with the flag down, and a lasting error could then repeat without end.
    if (!tras_error) {
      LimpieCajas();
      LleneGrid(true);
    }
    return;
  }
  do AgregueFila();
  while (Funciones_Varias::HayFila());
  orden->MarquePrimeraFila();
}

// Twenty-one result columns become eighteen cells: 4 with 5 and 6 with 7 join into company-branch
// texts, 10 to 19 are formatted, 20 goes to the hidden column and 21 stays outside the grid.
void MEPREINF::AgregueFila() {
  using mepreinf_cpp::Columna;
  QStringList celdas;
  for (int n : {1, 2, 3}) celdas << Columna(n);
  celdas << Columna(4).trimmed() + QLatin1Char('-') + Columna(5).trimmed()
         << Columna(6).trimmed() + QLatin1Char('-') + Columna(7).trimmed() << Columna(8) << Columna(9);
  for (const auto& f : mepreinf_cpp::kFormatos)
    celdas << ModUtil::FormateeConMascara(Columna(f.resultado).trimmed(), QString::fromLatin1(f.mascara));
  celdas << Columna(20);
  Ofertas->AgregueFila(celdas);
  const int fila = Ofertas->CantidadFilas() - 1;
  // Keyed by row identity, not position, so the agency stays with its loan when the grid is
  // sorted. It must be stored before ColoreeFila looks it up.
  agenciaPrestamista_[Ofertas->IdentidadFila(fila)] = Columna(21).trimmed();
  ColoreeFila(fila);
}

// The caller's own side in yellow when the agency is the caller's, green when another of its
// agencies; other participants in black.
void MEPREINF::ColoreeFila(int fila) {
  // Same company-branch form as the cells built in AgregueFila, so the texts can be compared
  // whole.
  const QString llave = mepreinf_cpp::Parametro("t") + QLatin1Char('-') + mepreinf_cpp::Parametro("e");
  const QString agencia = mepreinf_cpp::Parametro("g");
  // For caller ABC-01 with agency 2, a side reading ABC-01 is yellow with agency 2 and green with
  // agency 3; a side reading XYZ-01 is black whatever its agency.
  const auto color = [&](int lado, const QString& agenciaLado) {
    if (Ofertas->Texto(fila, lado).trimmed() != llave) return mepreinf_cpp::kNegro;
    return agenciaLado == agencia ? mepreinf_cpp::kAmarillo : mepreinf_cpp::kVerde;
  };
  // The borrower's colour goes on the price cell and the lender's on the issuer cell, not on the
  // cells that name them.
  mepreinf_cpp::FijeLetra(*Ofertas, fila, kPrecioHoy, color(kPrestatario, Ofertas->Texto(fila, kIngBol).trimmed()));
  mepreinf_cpp::FijeLetra(*Ofertas, fila, kEmisor,
                          color(kPrestamista, agenciaPrestamista_[Ofertas->IdentidadFila(fila)]));
}

void MEPREINF::ColoreeFilas() {
  for (int f = 0; f < Ofertas->CantidadFilas(); ++f) ColoreeFila(f);
}

void MEPREINF::OrdenePorColumna(int columna) { orden->OrdenePorColumna(columna); }

// Opens the filters again without querying, which lets LleneGrid use it for its retry. The loan
// type buttons keep their choice.
void MEPREINF::LimpieCajas() {
  for (QLineEdit* caja : {txtnem_emi, txtnem_ins, txtserie}) caja->clear();
  // For other callers the combo is locked on their own participant and must stay there.
  if (EsBolsa()) cmbparticipante->setCurrentIndex(0);
  cmbposicion->setCurrentIndex(0);
  monedas->setCurrentIndex(0);
  cmbfecha->setCurrentIndex(-1);
  mskfec_ini->FijeTexto(QString());
  mskfec_fin->FijeTexto(QString());
  txtnem_emi->setFocus();
}

void MEPREINF::LimpieFiltros() {
  LimpieCajas();
  lleno_grid();
}

void MEPREINF::ReviseEmisor() {
  if (txtnem_emi->text().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nemo_emi from bursatil..GEEMISOR where nemo_emi = ") +
                      mepreinf_cpp::Literal(txtnem_emi->text()));
  RechaceSinFila(txtnem_emi, QStringLiteral("El Emisor digitado no existe, favor verifique"));
}

void MEPREINF::ReviseInstrumento() {
  if (txtnem_ins->text().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nemo_ins from bursatil..GEINSTRU where nemo_ins = ") +
                      mepreinf_cpp::Literal(txtnem_ins->text()));
  RechaceSinFila(txtnem_ins, QStringLiteral("El Instrumento digitado no existe, favor verifique"));
}

void MEPREINF::RevisePapel() {
  const QString emisor = txtnem_emi->text(), instrumento = txtnem_ins->text(), serie = txtserie->text();
  // The three codes name an issue only together, so the check waits until all are filled; an empty
  // one means that filter is open.
  if (emisor.trimmed().isEmpty() || instrumento.trimmed().isEmpty() || serie.trimmed().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select * from MEMISION where nemo_emi = ") + mepreinf_cpp::Literal(emisor.trimmed()) +
                      QStringLiteral(" and nemo_ins = ") + mepreinf_cpp::Literal(instrumento.trimmed()) +
                      QStringLiteral(" and serie = ") + mepreinf_cpp::Literal(serie.trimmed()));
  RechaceSinFila(txtserie, QStringLiteral("El Emisor ") + emisor + QStringLiteral(", Instrumento ") + instrumento +
                               QStringLiteral(", y la Serie ") + serie +
                               QStringLiteral(" digitados no pertenecen a ninguna Emisión Estandarizada, favor verifique !"));
}

void MEPREINF::RechaceSinFila(QLineEdit* caja, const QString& mensaje) {
  // Whether a row came is the whole answer, so it is noted and the result dropped before the
  // message box opens; the shared connection is then free while the user reads.
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (hay) return;
  mepreinf_cpp::AviseError(mensaje, gTitulo);
  // Once empty, the box passes its own check, so the user can leave it without being stopped
  // again.
  caja->clear();
  caja->setFocus();
}

void MEPREINF::EscojaEmision() {
  for (QLineEdit* caja : {txtnem_emi, txtnem_ins, txtserie}) caja->clear();
  // Emptied before the picker opens, so that codes from an earlier choice cannot pass for a new
  // one when it is closed without choosing.
  for (QString* g : {&gEmisorAyuda, &gInstrumentoAyuda, &gSerieAyuda}) g->clear();
  MEHLPPRE lista(this);
  plataforma::MuestreModal(lista);
  if (gEmisorAyuda.trimmed().isEmpty() || gInstrumentoAyuda.trimmed().isEmpty() || gSerieAyuda.trimmed().isEmpty())
    return;
  txtnem_emi->setText(gEmisorAyuda);
  txtnem_ins->setText(gInstrumentoAyuda);
  txtserie->setText(gSerieAyuda);
}

// Puts the current row's loan key in the globals and tells the caller whether to open its window;
// on false a message has been shown and the globals are unchanged. que is the noun with its
// article that completes the message.
bool MEPREINF::PreparePrestamo(const char* que) {
  if (Ofertas->CantidadFilas() == 0) {
    mepreinf_cpp::AviseError(QStringLiteral("No existe información para los Préstamos de Valores, favor verifique"), gTitulo);
    return false;
  }
  const int fila = Ofertas->FilaActual();
  if (fila < 0) {
    mepreinf_cpp::AviseError(QStringLiteral("Para consultar ") + QString::fromUtf8(que) +
                                 QStringLiteral(" debe seleccionar un Préstamo, favor verifique"),
                             gTitulo);
    return false;
  }
  // Padded to ten digits because CondicionPrestamo compares it as quoted text: 4521 becomes
  // 0000004521.
  gOperacionPrestamo = ModUtil::FormateeConMascara(Ofertas->Texto(fila, kOperacionHoy).trimmed(), QStringLiteral("0000000000"));
  gFechaPrestamo = Ofertas->Texto(fila, kFechaPrestamo).trimmed();
  return true;
}

void MEPREINF::MuestreNotas() {
  if (!PreparePrestamo("las Notas")) return;
  MEPRENOT ventana(this);
  plataforma::MuestreModal(ventana);
}

void MEPREINF::MuestreClientes() {
  if (!PreparePrestamo("los Clientes")) return;
  // A new window for each request: DetallePrestamo fills itself once per object, so a reused one
  // would still show the previous loan.
  MEPRECLI ventana(this);
  plataforma::MuestreModal(ventana);
}

void MEPREINF::MuestreDerechos() {
  if (!PreparePrestamo("los Derechos Económicos")) return;
  MEPREPAG ventana(this);
  plataforma::MuestreModal(ventana);
}

// Runs the action of the pressed toolbar key; a key that matches none does nothing.
void MEPREINF::ProceseBoton(const QString& clave) {
  if (clave == QLatin1String("Refrescar")) {
    lleno_grid();
  } else if (clave == QLatin1String("Imprimir")) {
    // Both report keys run the same GenereInforme and differ only in gDestino, which is therefore
    // set first.
    gDestino = QStringLiteral("IMPRESORA");
    GenereInforme();
  } else if (clave == QLatin1String("Visualizar")) {
    gDestino = QStringLiteral("PANTALLA");
    GenereInforme();
  } else if (clave == QLatin1String("Ascii")) {
    GenereArchivoAscii();
  } else if (clave == QLatin1String("Notas")) {
    MuestreNotas();
  } else if (clave == QLatin1String("Clientes")) {
    MuestreClientes();
  } else if (clave == QLatin1String("DerechosEconomicos")) {
    MuestreDerechos();
  } else if (clave == QLatin1String("Limpiar")) {
    LimpieFiltros();
  } else if (clave == QLatin1String("Salir")) {
    close();
  }
}
