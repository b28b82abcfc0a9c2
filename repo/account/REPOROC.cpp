/*
 * Lets the user list pending orders and register an "OC" for one depositor. The constructor builds
 * the widgets, which hold all the screen's state, and sends the toolbar's keys to Boton, which
 * refreshes, registers or closes. Leaving the depositor box looks its code up and fills in the
 * name beside it. Registering turns the two radio choices into one stored procedure through a
 * table, sends it with the depositor's code and reports the answer. Whatever is needed from an
 * answer is read before CanceleResultados ends it.
 */
#include "repo/account/REPOROC.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/GrillaReporto.h"

namespace reporoc_cpp {

// Used both when the grid is built and when it is filled, so an edit here reaches titles and data
// together. The numbers do not follow the order of the entries: 11 comes second.
const GrillaReporto::Tabla kPendientes = {
    {1, "Tipo OC"},      {11, "Nemo Custodio"},    {2, "Codigo OC"},          {3, "Categoria"},
    {4, "Cuenta"},       {5, "Isin"},              {6, "Central Anotación"},  {7, "Monto Aporte/Devolución", "#,##0.00"},
    {8, "Fecha Registro"}, {9, "Fecha Liquidación"}, {10, "Contrato"},        {12, "Moneda valoración"},
    {13, "Moneda instrumento"},
};

struct Registro {
  bool valores, aporte;
  const char *procedimiento, *exito, *falla;
};
// The four rows cover every pairing of the two flags once, so RegistreOC finds exactly one match.
// Without one of them, accepting that combination would end with no call and no message.
const Registro kRegistros[] = {
    {true, true, "custodia..sp_CargaAportesValores", "OC de aportes de valores se registró correctamente.",
     "Se presentó un error al registrar OC de aportes de valores."},
    {true, false, "custodia..sp_CargaDevolucionesValores", "OC de devoluciones de valores se registró correctamente.",
     "Se presentó un error al registrar OC de devoluciones de valores."},
    {false, true, "custodia..sp_CargaAportesEfectivo", "OC de aporte de efectivo se registró correctamente.",
     "Se presentó un error al registrar OC de aporte de efectivo."},
    {false, false, "custodia..sp_CargaDevolucionesEfectivo", "OC de devoluciones de efectivo se registró correctamente.",
     "Se presentó un error al registrar OC de devoluciones de efectivo."},
};

}  // namespace reporoc_cpp

REPOROC::REPOROC(QWidget* padre) : QWidget(padre, Qt::Window) {
  using ControlesCaptura::Caja;
  using ControlesCaptura::Marco;
  using ControlesCaptura::Opcion;
  setObjectName(QStringLiteral("REPOROC"));
  setWindowTitle(QStringLiteral("Ingreso OC"));
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("refrescar"), QStringLiteral("Refrescar datos"));
  Tbar2->AgregueBoton(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
  Tbar2->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &REPOROC::Boton);
  // Qt makes radio buttons exclusive among those with the same parent, so each pair needs its own
  // frame; in a single frame, choosing Efectivo would uncheck OC Aporte.
  auto* clase = Marco(this, "frClase", "");
  optValores = Opcion(clase, "optValores", "Valores", true);
  optEfectivo = Opcion(clase, "optEfectivo", "Efectivo");
  auto* tipo = Marco(this, "frTipo", "");
  optAporte = Opcion(tipo, "optAporte", "OC Aporte", true);
  optDevolucion = Opcion(tipo, "optDevolucion", "OC Devolución");
  txtDepositante = Caja(this, "txtDepositante", 5);
  txtNomDepositante = Caja(this, "txtNomDepositante", 0);
  txtNomDepositante->setEnabled(false);
  auto* rotulo = new QLabel(QStringLiteral("Depositante"), this);
  rotulo->setBuddy(txtDepositante);
  auto* fila = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{clase, tipo, rotulo, txtDepositante, txtNomDepositante})
    fila->addWidget(w);
  tablaDetalle = new plataforma::Cuadricula(this);
  tablaDetalle->setObjectName(QStringLiteral("tablaDetalle"));
  GrillaReporto::Arme(*tablaDetalle, reporoc_cpp::kPendientes);
  auto* columna = new QVBoxLayout(this);
  // As the layout's menu bar, the toolbar sits at the top of the window, outside the layout's
  // margins.
  columna->setMenuBar(Tbar2);
  columna->addLayout(fila);
  columna->addWidget(tablaDetalle);

  // The name is cleared on entry so that it never stands beside a code being retyped;
  // SalgaDepositante writes it again.
  plataforma::InstaleEntrada(txtDepositante, [this] {
    Funciones_Varias::SeleccioneTexto(txtDepositante);
    txtNomDepositante->clear();
  });
  // The key comes by reference, so AvanceConEnter sees it as FiltreTeclaCodigo left it.
  plataforma::InstaleFiltroTeclas(txtDepositante, [this](int& t) {
    ModUtil::FiltreTeclaCodigo(t);
    Funciones_Varias::AvanceConEnter(txtDepositante, t);
  });
  plataforma::InstaleSalida(txtDepositante, [this] { SalgaDepositante(); });
}

// The keys must match those given to AgregueBoton in the constructor; an unknown one is ignored.
void REPOROC::Boton(const QString& clave) {
  if (clave == QLatin1String("refrescar"))
    LlenePendientes();
  else if (clave == QLatin1String("aceptar"))
    RegistreOC();
  else if (clave == QLatin1String("salir"))
    close();
}

void REPOROC::SalgaDepositante() {
  // A blank box is left without a query or a message, and the name stays as the entry handler
  // cleared it.
  if (Funciones_Varias::EsVacio(txtDepositante->text())) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_dep, nom_dep from marbo..CEDEPOSI where nem_dep = ") +
                      ModUtil::EncierreEnComillas(txtDepositante->text()));
  const bool hay = Funciones_Varias::HayFila();
  // Both columns are copied into local strings before the results are cancelled, because the two
  // boxes are filled after that.
  const QString codigo = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  const QString nombre = hay ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
  ModUtil::CanceleResultados();
  // A code that is found is replaced by the trimmed one from the table. With no row both boxes are
  // emptied, so leaving again without typing stops at the first test instead of repeating the
  // message.
  txtDepositante->setText(codigo);
  txtNomDepositante->setText(nombre);
  if (hay) return;
  plataforma::MsgBox(QStringLiteral("Depositante digitado no existe"), plataforma::vbCritical);
  txtDepositante->setFocus();
}

void REPOROC::LlenePendientes() {
  // Cleared before the query, so rows from an earlier refresh do not stay when nothing is pending.
  // Neither the depositor nor the radio buttons narrow the list.
  tablaDetalle->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeAportesPendientes "));
  GrillaReporto::Llene(*tablaDetalle, reporoc_cpp::kPendientes);
}

// No question, and the list is not refreshed afterwards.
void REPOROC::RegistreOC() {
  // SalgaDepositante empties the box for a code it cannot find, so this also stops a code rejected
  // there.
  if (txtDepositante->text().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Se debe indicar un depositante"), plataforma::vbCritical);
    txtDepositante->setFocus();
    return;
  }
  for (const auto& r : reporoc_cpp::kRegistros) {
    // Both flags must match. With Efectivo and OC Devolución chosen, both are false and only the
    // fourth row passes, which calls sp_CargaDevolucionesEfectivo.
    if (r.valores != optValores->isChecked() || r.aporte != optAporte->isChecked()) continue;
    ModUtil::EjecuteSql(QStringLiteral("exec ") + QLatin1String(r.procedimiento) + QStringLiteral(" @Entidad = ") +
                        ModUtil::EncierreEnComillas(txtDepositante->text()));
    // Success needs a row whose first column is "0"; no row or any other value gives the failure
    // message. HayFila goes first so that the column is read only when there is a row.
    const bool hecho = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QString::fromUtf8(hecho ? r.exito : r.falla),
                       hecho ? plataforma::vbInformation : plataforma::vbCritical);
    return;
  }
}
