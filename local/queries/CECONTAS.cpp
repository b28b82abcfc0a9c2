/*
 * Builds a query screen for rate values, turns its two optional filters, a rate code and a start
 * date, into one SELECT and lists the rows in a grid. The query runs when a filled filter field is
 * left, when a code is picked from the help list, or on the refresh button. Each edit of either
 * filter empties the grid through Limpie, so old rows never stand beside new filters. filas_
 * counts the rows of the current query and decides whether the "none found" notice appears.
 */
#include "local/queries/CECONTAS.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "picklists/CEHLPTAS.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Puntero.h"
#include "shell/GlobalesConsola.h"

CECONTAS::CECONTAS(QWidget* padre) : QWidget(padre), llamador_(ComunConsultas::LeaLlamador()) {
  setObjectName(QStringLiteral("CECONTAS"));
  setWindowTitle(QStringLiteral("Tasas Fluctuantes"));
  // Closing destroys the widget, so it must be created with new, and no pointer to it may be used
  // after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  ConstruyaControles();
  ConecteEventos();
  ComunConsultas::LeaFechaServidor();
  ControlesOrden::Centre(this);
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

void CECONTAS::ConstruyaControles() {
  using ControlesCaptura::Rotulo;
  auto* columna = new QVBoxLayout(this);
  auto* filtros = new QGridLayout;
  Label1 = Rotulo<EtiquetaClic>(this, "Label1", "Nemotécnico de tasa");
  txtnem_tas = ControlesCaptura::Caja(this, "txtnem_tas", 5);
  txtfec_inc = ControlesCaptura::Caja(this, "txtfec_inc", 10);
  filtros->addWidget(Label1, 0, 0), filtros->addWidget(txtnem_tas, 0, 1);
  filtros->addWidget(Rotulo(this, "Label5", "A la fecha"), 1, 0), filtros->addWidget(txtfec_inc, 1, 1);
  filtros->setColumnStretch(2, 1);
  columna->addLayout(filtros);
  TIPOGRID = new plataforma::Cuadricula(this);
  ComunConsultas::PrepareGrilla(*TIPOGRID, "TIPOGRID", {{"Tasa"}, {"Fecha"}, {"%", "#,##0.##00"}});
  columna->addWidget(TIPOGRID, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  CmdRefrescar = ControlesCaptura::Boton(this, "CmdRefrescar", "refrescar", "Refrescar");
  CmdSalir = ControlesCaptura::Boton(this, "CmdSalir", "salir", "Salir");
  botones->addWidget(CmdRefrescar);
  botones->addWidget(CmdSalir);
  columna->addLayout(botones);
}

void CECONTAS::ConecteEventos() {
  Label1->alClic = [this] { Label1_Click(); };
  // Setting the text from code also fires textChanged, so Label1_Click empties the grid this way
  // as well.
  for (QLineEdit* caja : {txtnem_tas, txtfec_inc}) {
    connect(caja, &QLineEdit::textChanged, this, [this] { Limpie(); });
    plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
  }
  plataforma::InstaleFiltroTeclas(txtnem_tas, [](int& t) {
    ModUtil::FiltreTeclaCodigo(t);
    // Enter becomes a Tab: the focus moves on, and the exit handler below then runs the query.
    if (t == 13) CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  });
  plataforma::InstaleFiltroTeclas(txtfec_inc, [this](int& t) { Funciones_Varias::AvanceConEnter(txtfec_inc, t); });
  plataforma::InstaleSalida(txtnem_tas, [this] {
    // Passing through an empty code field does not query; only the button lists the rates with
    // both filters empty.
    if (!txtnem_tas->text().isEmpty()) ConsulteTasas();
  });
  plataforma::InstaleSalida(txtfec_inc, [this] { SalgaFecha(); });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { ConsulteTasas(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

// Only the exchange and the participants may look; anyone else is told and the screen closes.
void CECONTAS::Form_Activate() {
  if (llamador_.Valido()) return;
  ComunConsultas::Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"));
  // The close is queued, so the activation handler returns before the window is closed and
  // deleted.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CECONTAS::Label1_Click() {
  txtnem_tas->clear();
  // The list hands its choice back in this global, so it is emptied first; otherwise a cancelled
  // list would look like the previous choice.
  gTasaAyuda.clear();
  CEHLPTAS lista(this);
  plataforma::MuestreModal(lista);
  if (gTasaAyuda.trimmed().isEmpty()) return;
  txtnem_tas->setText(gTasaAyuda.trimmed());
  ConsulteTasas();
}

// A date that is no date is cleared and keeps the focus; a good one queries at once.
void CECONTAS::SalgaFecha() {
  if (txtfec_inc->text().isEmpty()) return;
  if (Funciones_Varias::ValideFecha(txtfec_inc, false, true, false, false)) return ConsulteTasas();
  txtfec_inc->clear();
  txtfec_inc->setFocus();
}

void CECONTAS::Limpie() {
  TIPOGRID->Limpie();
  filas_ = 0;
}

void CECONTAS::ConsulteTasas() {
  Limpie();
  plataforma::FijePuntero(plataforma::vbHourglass);
  // The dates come back as dd/mm/yyyy text (style 103) and the rates with four decimals. The fixed
  // first condition lets each filter below simply add its own "and".
  QString sql = QStringLiteral(
      "select nem_tas, convert(char(10),fec_inc,103), convert(numeric(11,4),por_tas)  from marbo..CETASAS  where "
      "por_tas != 0 ");
  if (!txtnem_tas->text().isEmpty())
    sql += QStringLiteral(" and nem_tas = ") + ModUtil::EncierreEnComillas(txtnem_tas->text());
  const QString f = txtfec_inc->text();
  // The typed date must be dd/mm/yyyy, as it is cut by position: "05/03/2024" becomes "20240305",
  // the form style 112 gives. The match is on that very start day, whatever its time, and not on
  // the rate in force then.
  if (!f.isEmpty())
    sql += QStringLiteral(" and convert(char(8),fec_inc,112) = ") +
           ModUtil::EncierreEnComillas(f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2));
  // The sort uses the date column itself; sorting the dd/mm/yyyy text would put days before
  // months.
  ModUtil::EjecuteSql(sql + QStringLiteral(" order by fec_inc desc "));
  while (Funciones_Varias::HayFila()) AgregueTasa();
  ModUtil::CanceleResultados();
  plataforma::FijePuntero(plataforma::vbDefault);
  // The notice waits until the results are released and the normal pointer is back.
  if (filas_ == 0) ComunConsultas::Avise(QStringLiteral("No existen tasas variables con estos parámetros"), false);
}

void CECONTAS::AgregueTasa() {
  ++filas_;
  TIPOGRID->AgregueFila({Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2),
                         Funciones_Varias::DevuelvaColumna(3)});
}
