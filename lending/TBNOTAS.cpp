/*
 * Lists settlement notes in one grid and the lines of the current note in a second, and lets the
 * user mark notes to print or show. Cargue has to follow construction: it sets post, date and
 * printed-flag items and does the first fill. Later fills go through Refresque, which checks the
 * date before LleneListas empties and reads both grids. A row change reaches CambieFila, which
 * reloads the lines. The consecutivo column is the key that joins the lists, the detail query and
 * the printing.
 */
#include "lending/TBNOTAS.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ListaConOrden.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"

namespace tbnotas_cpp {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* leyenda) {
  auto* b = new QPushButton(QString::fromUtf8(leyenda), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  return b;
}

// Rows outside the grid are skipped, so CambieFila can pass on a previous row that is negative or
// no longer there.
void PinteFila(plataforma::Cuadricula& t, int fila, const QColor& fondo) {
  if (fila >= 0 && fila < t.CantidadFilas()) t.FijeColorFila(fila, fondo, QColor());
}

}  // namespace tbnotas_cpp

TBNOTAS::TBNOTAS(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("TBNOTAS"));
  setWindowTitle(QStringLiteral("Notas de débito y crédito"));
  frapue = new QGroupBox(this);
  frapue->setObjectName(QStringLiteral("frapue"));
  txtpuesto = new QLineEdit(frapue);
  txtpuesto->setObjectName(QStringLiteral("txtpuesto"));
  txtfec_nota = new plataforma::CajaMascara(frapue);
  txtfec_nota->setObjectName(QStringLiteral("txtfec_nota"));
  txtfec_nota->FijeMascara(QStringLiteral("##-##-####"));
  cboindimp = new QComboBox(frapue);
  cboindimp->setObjectName(QStringLiteral("cboindimp"));
  auto* campos = new QFormLayout(frapue);
  campos->addRow(QStringLiteral("PUESTO"), txtpuesto);
  campos->addRow(QStringLiteral("Fecha Aplicación"), txtfec_nota);
  campos->addRow(QStringLiteral("Ind. de Impresión"), cboindimp);

  tabla = CreeCuadricula(this, "tabla", {"Marca", "Numero", "Puesto", "Fecha", "consecutivo"});
  tabla->FijeColumnaMarca(kMarca, true);
  // The whole grid is opened for editing; the AntesDeEditar handler below then refuses the columns
  // other than the mark.
  tabla->FijeEditable(true);
  detalle = CreeCuadricula(this, "detalle", {"Consecutivo", "Num. Operación", "Fecha Operación", "Motivo", "Monto"});
  detalle->FijeAlineacionColumna(4, Qt::AlignRight | Qt::AlignVCenter);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text1->hide();

  cmdbuscar = tbnotas_cpp::Boton(this, "cmdbuscar", "Refrescar");
  cmdmarca = tbnotas_cpp::Boton(this, "cmdmarca", "Marcar todas");
  cmdimprime = tbnotas_cpp::Boton(this, "cmdimprime", "Imprimir");
  CmdImpPant = tbnotas_cpp::Boton(this, "CmdImpPant", "Desplegar por Pantalla");
  cmdsalir = tbnotas_cpp::Boton(this, "cmdsalir", "Salir");
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {cmdbuscar, cmdmarca, cmdimprime, CmdImpPant, cmdsalir}) botones->addWidget(b);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(frapue);
  columna->addWidget(tabla, 1);
  columna->addWidget(detalle, 1);
  columna->addWidget(Text1, 1);
  columna->addLayout(botones);

  connect(tabla, &plataforma::Cuadricula::AntesDeEditar, this, [](int, int c, bool& impedir) { impedir = c != kMarca; });
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, &TBNOTAS::CambieFila);
  // activated fires for the user's choice and not for setCurrentIndex, so Cargue and Refresque can
  // set the item from code without starting another fill.
  connect(cboindimp, &QComboBox::activated, this, [this] { Refresque(); });
  plataforma::InstaleSalida(txtpuesto, [this] { txtpuesto->setText(txtpuesto->text().toUpper()); });
  connect(cmdbuscar, &QPushButton::clicked, this, [this] { Refresque(); });
  connect(cmdmarca, &QPushButton::clicked, this, [this] { MarqueTodas(); });
  connect(cmdimprime, &QPushButton::clicked, this, [this] { ImprimaNotas(Destino::Impresora); });
  connect(CmdImpPant, &QPushButton::clicked, this, [this] { ImprimaNotas(Destino::Pantalla); });
  connect(cmdsalir, &QPushButton::clicked, this, [this] { Salga(); });
}

void TBNOTAS::Cargue() {
  // Unless -i says BOLSA, the post comes from -t and its field is locked, so the user cannot ask
  // for the notes of another post.
  if (ModUtil::DevuelvaParametro("-i").trimmed() != QLatin1String("BOLSA")) {
    txtpuesto->setText(ModUtil::DevuelvaParametro("-t").trimmed());
    txtpuesto->setEnabled(false);
  }
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(26),getdate(),9)"));
  if (Funciones_Varias::HayFila()) {
    const QString hoy = Funciones_Varias::DevuelvaColumna(1), hora = Funciones_Varias::DevuelvaColumna(2);
    txtfec_nota->FijeTexto(QString(hoy).replace(QLatin1Char('/'), QLatin1Char('-')));
    // Style 103 gives dd/mm/yyyy, so "05/03/2024" is kept as "20240305", which sorts and compares
    // as text.
    gFechaServidor = hoy.mid(6, 4) + hoy.mid(3, 2) + hoy.mid(0, 2);
    // Style 9 has fixed positions: "Mar  5 2024  2:07:09:123PM" gives " 20709PM", a twelve-hour
    // time without milliseconds whose hour may start with a blank.
    gHoraServidor = hora.mid(12, 2) + hora.mid(15, 2) + hora.mid(18, 2) + hora.mid(24, 2);
  }
  // The answer was not read to its end above, so it is dropped before LleneListas sends the next
  // statement.
  ModUtil::CanceleResultados();
  cboindimp->clear();
  // The order counts: Llenagrids sends "S" for item 1, and ImprimaNotas flags notes as printed
  // when item 0 is current.
  cboindimp->addItems({QStringLiteral("No impresas"), QStringLiteral("Impresas")});
  cboindimp->setCurrentIndex(0);
  LleneListas();
}

// An impossible date is told and not sent; the lists, and the printed-flag item they were
// filled for, stay as they were: printing reads that item to flag what it prints.
void TBNOTAS::Refresque() {
  if (FechaCorrecta()) {
    LleneListas();
    return;
  }
  cboindimp->setCurrentIndex(indicadorListado_);
}

// Whole as typed: a year half typed, or 0000, would pass as one of this century.
bool TBNOTAS::FechaCorrecta() {
  const QString tecleada = txtfec_nota->Texto().replace(QLatin1Char('-'), QLatin1Char('/'));
  QString fecha = tecleada;
  // NormaliceFecha works on a copy and may complete it; a date that comes back different from the
  // typed text is refused although it was accepted.
  if (Funciones_Varias::NormaliceFecha(fecha, false) && fecha == tecleada) return true;
  Funciones_Varias::AviseFechaIncorrecta(txtfec_nota);
  return false;
}

void TBNOTAS::LleneListas() {
  // Noted before the fill, so that Refresque can put this item back when a later choice meets a
  // wrong date.
  indicadorListado_ = cboindimp->currentIndex();
  tabla->Limpie();
  detalle->Limpie();
  Llenagrids();
  if (tabla->CantidadFilas() == 0) return;
  // Making row 0 current can raise CambioDeFila. The flag keeps CambieFila out meanwhile, because
  // the grey and the detail of that row are set right below and the query would otherwise run
  // twice.
  llenando_ = true;
  tabla->FijeFilaActual(0, kNumero);
  llenando_ = false;
  tbnotas_cpp::PinteFila(*tabla, 0, ListaConOrden::kGris);
  LleneDetalle(0);
}

void TBNOTAS::Llenagrids() {
  // The mask holds dd-mm-yyyy, so "05-03-2024" goes to the procedure as '20240305'.
  const QString f = txtfec_nota->Texto();
  const QString puesto = txtpuesto->text().trimmed();
  ModUtil::EjecuteSql(QStringLiteral("exec liquid..sp_imprimenotas ") +
                      ModUtil::EncierreEnComillas(f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2)) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(puesto) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(cboindimp->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("N")));
  while (Funciones_Varias::HayFila()) {
    using Funciones_Varias::DevuelvaColumna;
    // The cells follow ColumnaNota, not the order of the procedure's columns: the mark starts as
    // "0", and result column 2, the key, goes last.
    tabla->AgregueFila({QStringLiteral("0"), DevuelvaColumna(3).trimmed(), DevuelvaColumna(4).trimmed(),
                        DevuelvaColumna(5).trimmed(), DevuelvaColumna(2).trimmed()});
  }
}

void TBNOTAS::LleneDetalle(int fila) {
  detalle->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("select consec, num_ope, convert(char(10), fec_ope, 103), cod_mot, monto from "
                                     "liquid..LIDENOTA where consec_nota = ") +
                      ModUtil::EncierreEnComillas(tabla->Texto(fila, kConsecutivo)));
  while (Funciones_Varias::HayFila()) {
    using Funciones_Varias::DevuelvaColumna;
    detalle->AgregueFila({DevuelvaColumna(1).trimmed(), DevuelvaColumna(2).trimmed(), DevuelvaColumna(3).trimmed(),
                          DevuelvaColumna(4).trimmed(),
                          ModUtil::FormateeConMascara(DevuelvaColumna(5).trimmed(), QStringLiteral("#,##0.00"))});
  }
  if (detalle->CantidadFilas() > 0) tbnotas_cpp::PinteFila(*detalle, 0, ListaConOrden::kGris);
}

void TBNOTAS::CambieFila(int anterior, int nueva) {
  // Without a new row, or with the same one again, the detail shown is still right and no query is
  // sent.
  if (llenando_ || nueva < 0 || nueva == anterior) return;
  tbnotas_cpp::PinteFila(*tabla, anterior, QColor());
  tbnotas_cpp::PinteFila(*tabla, nueva, ListaConOrden::kGris);
  LleneDetalle(nueva);
}

void TBNOTAS::MarqueTodas() {
  // Each mark turns over by itself: "0", "1", "0" becomes "1", "0", "1", and a second press brings
  // the first state back.
  for (int f = 0; f < tabla->CantidadFilas(); ++f)
    tabla->FijeTexto(f, kMarca, tabla->Texto(f, kMarca) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TBNOTAS::LlavesMarcadas() const {
  QStringList llaves;
  // The keys come from consecutivo, the value the detail is joined on, and not from the number the
  // user sees. With no mark the answer is empty rather than "()", which lets ImprimaNotas stop
  // before it builds an SQL list without members.
  for (int f = 0; f < tabla->CantidadFilas(); ++f)
    if (tabla->Texto(f, kMarca) == QLatin1String("1")) llaves << ModUtil::EncierreEnComillas(tabla->Texto(f, kConsecutivo));
  return llaves.isEmpty() ? QString() : QLatin1Char('(') + llaves.join(QLatin1Char(',')) + QLatin1Char(')');
}

// isHidden tells whether the box itself was hidden. isVisible would also be false while the window
// is not shown, and would hide the difference between the two modes.
bool TBNOTAS::EnPantalla() const { return !Text1->isHidden(); }

void TBNOTAS::MuestrePantalla(bool pantalla) {
  for (QWidget* w : std::initializer_list<QWidget*>{frapue, tabla, detalle}) w->setVisible(!pantalla);
  Text1->setVisible(pantalla);
  // "Salir" is left out of the list: it stays enabled because it is the way back from the text to
  // the lists.
  for (QPushButton* b : {cmdbuscar, cmdimprime, CmdImpPant, cmdmarca}) b->setEnabled(!pantalla);
  // Inside an MDI area the frame is the parent QMdiSubWindow, so that one must be maximized;
  // standing alone, the widget is its own window.
  QWidget* ventana = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
  if (pantalla)
    ventana->showMaximized();
  else
    ventana->showNormal();
}

void TBNOTAS::Salga() {
  // The first press leaves the text and returns to the lists with their marks; from the lists, the
  // press closes the window.
  if (EnPantalla())
    MuestrePantalla(false);
  else
    close();
}
