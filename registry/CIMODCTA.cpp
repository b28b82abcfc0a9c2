// The adjustments screen's controls, its opening, the keys' gate and the processing; the load
// lives in CIMODCTA_Carga, the two written files in CIMODCTA_Archivos.
#include "registry/CIMODCTA.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "platform/ui/TamanoVentana.h"

namespace cimodcta_cpp {

// Two shapes of box come from one flag. A code box takes typing up to five characters; the other
// kind is read-only and has no focus policy, so Tab and the mouse pass over the names shown beside
// the codes. The parent widget owns the box.
QLineEdit* Caja(QWidget* padre, const char* nombre, bool codigo) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  if (codigo) {
    c->setMaxLength(5);
  } else {
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
  }
  return c;
}

// The button is made a child of the frame passed in. Qt makes radio buttons with the same parent
// exclude one another, so the two frames give two independent pairs; giving all the buttons one
// parent would merge them into a single choice.
QRadioButton* Opcion(QWidget* padre, QVBoxLayout* columna, const char* nombre, const char* texto) {
  auto* o = new QRadioButton(QString::fromUtf8(texto), padre);
  o->setObjectName(QString::fromLatin1(nombre));
  columna->addWidget(o);
  return o;
}

// The frame is returned and its layout comes back through columna, since the caller needs the
// first as parent of the buttons and the second to stack them.
QGroupBox* Marco(QWidget* padre, const char* titulo, QVBoxLayout*& columna) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  columna = new QVBoxLayout(g);
  return g;
}

}  // namespace cimodcta_cpp

// CreeControles must run before Conecte, which uses the control pointers; they have no value until
// then.
CIMODCTA::CIMODCTA(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMODCTA"));
  setWindowTitle(QStringLiteral("Ajustes a cuentas"));
  CreeControles();
  Conecte();
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA"));
  // Either test alone leaves the boxes open: parameter "i" equal to BOLSA, or the profile COSUG.
  // With any other pair the codes come from parameters "t" and "e" and are locked.
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA") && perfil.trimmed() != QLatin1String("COSUG")) {
    txDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("e"));
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
    // The labels are disabled along with the boxes, because a click on a label opens the picker,
    // which works on those same two boxes.
    for (QWidget* w : {static_cast<QWidget*>(txDepositante), static_cast<QWidget*>(txSucursal),
                       static_cast<QWidget*>(etNem_dep), static_cast<QWidget*>(etNem_suc)})
      w->setEnabled(false);
  }
  plataforma::CrezcaConContenido(this);
}

void CIMODCTA::CreeControles() {
  using namespace cimodcta_cpp;
  // The first text of each pair is the key that Tecla compares, so a key changed here must be
  // changed there too.
  BarraMenu = CreeBarra(this, "BarraMenu",
                        {{"cargar", "Cargar Archivo Ascii"},
                         {"procesar", "Procesar"},
                         {"generar", "Generar Ascii"},
                         {"detalle", "Genera archivo resultado"},
                         {"salir", "Finalizar"}});
  auto* datos = new QGridLayout;
  etNem_dep = new EtiquetaClic(QStringLiteral("Código de depositante"), this);
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));
  etNem_suc = new EtiquetaClic(QStringLiteral("Código de sucursal"), this);
  etNem_suc->setObjectName(QStringLiteral("etNem_suc"));
  txDepositante = Caja(this, "txDepositante", true);
  txSucursal = Caja(this, "txSucursal", true);
  txNom_dep = Caja(this, "txNom_dep", false);
  txNom_suc = Caja(this, "txNom_suc", false);
  etNem_dep->setBuddy(txDepositante);
  etNem_suc->setBuddy(txSucursal);
  datos->addWidget(etNem_dep, 0, 0);
  datos->addWidget(txDepositante, 0, 1);
  datos->addWidget(txNom_dep, 0, 2);
  datos->addWidget(etNem_suc, 1, 0);
  datos->addWidget(txSucursal, 1, 1);
  datos->addWidget(txNom_suc, 1, 2);
  // The names' column takes the spare width, and the code boxes keep theirs.
  datos->setColumnStretch(2, 1);

  QVBoxLayout* extraer = nullptr;
  QVBoxLayout* resultados = nullptr;
  // Marco sets extraer through its reference parameter, so it has to run before the Opcion calls
  // that add to that layout.
  QGroupBox* marcoExtraer = Marco(this, "Cuentas a extraer", extraer);
  optActivas = Opcion(marcoExtraer, extraer, "optActivas", "Cuentas activas");
  optError = Opcion(marcoExtraer, extraer, "optError", "Cuentas con errores");
  QGroupBox* marcoResultados = Marco(this, "Resultados", resultados);
  optVelmor = Opcion(marcoResultados, resultados, "optVelmor", "Cuentas procesadas Velmor");
  optLegados = Opcion(marcoResultados, resultados, "optLegados", "Cuentas procesadas Legados");
  // Each pair starts with a choice made, because the file methods read just one button of a pair:
  // optActivas unchecked is taken as accounts in error, and optLegados unchecked as Velmor.
  optActivas->setChecked(true);
  optVelmor->setChecked(true);
  auto* marcos = new QHBoxLayout;
  marcos->addWidget(marcoExtraer);
  marcos->addWidget(marcoResultados);

  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addLayout(datos);
  columna->addLayout(marcos);
  columna->addStretch(1);
  columna->addWidget(BarraEstado);
}

void CIMODCTA::Conecte() {
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  for (QLineEdit* codigo : {txDepositante, txSucursal}) {
    // Enter (13) goes to AvanceConEnter and skips the code filter; the other keys go through the
    // filter. The box is captured by value because the loop variable is gone when a key arrives.
    plataforma::InstaleFiltroTeclas(codigo, [codigo](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(codigo, t);
      ModUtil::FiltreTeclaCodigo(t);
    });
    plataforma::InstaleEntrada(codigo, [codigo] { ModUtil::Sel(codigo); });
  }
  // Shared by the branch's exit and the label clicks. The handlers capture a copy, since this
  // local ends with Conecte while they live on.
  const auto validePar = [this] {
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
  };
  plataforma::InstaleSalida(txDepositante,
                            [this] { ConVal::SalgaDepositanteFiltro(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc); });
  // An empty branch is let through here; DatosCompletos asks for it when an action is pressed.
  plataforma::InstaleSalida(txSucursal, [this, validePar] {
    if (!txSucursal->text().trimmed().isEmpty()) validePar();
  });
  // Both labels open the same picker over the pair of boxes. If the depositant is still empty
  // afterwards, there is nothing to validate.
  for (EtiquetaClic* etiqueta : {etNem_dep, etNem_suc})
    etiqueta->alClic = [this, validePar] {
      ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
      if (!txDepositante->text().trimmed().isEmpty()) validePar();
    };
}

void CIMODCTA::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  // Leaving comes before the gate, so the screen can be closed with empty boxes or during a
  // settlement. The actions below pass the gate at each press, and an unknown key does nothing
  // after it.
  if (k == QLatin1String("salir")) return void(close());
  if (!DatosCompletos()) return;
  if (k == QLatin1String("cargar")) Cargue();
  else if (k == QLatin1String("procesar")) Procese();
  else if (k == QLatin1String("generar")) ExtraigaCuentas();
  else if (k == QLatin1String("detalle")) GenereArchivoResultado();
}

// The settlement gate, then depositant and branch.
bool CIMODCTA::DatosCompletos() {
  // The settlement is asked about first: while it runs, the boxes are not even looked at.
  if (Funciones_Varias::ConsulteEstadoLiquidacion()) {
    Funciones_Varias::AviseLiquidacionEnCurso();
    return false;
  }
  // Stops at the first empty box, so with both empty only the depositant's message appears. Blanks
  // alone count as empty.
  for (const auto& [caja, texto] : {std::pair{txDepositante, "Debe indicar un Depositante"},
                                    std::pair{txSucursal, "Debe indicar una Sucursal"}}) {
    if (!caja->text().trimmed().isEmpty()) continue;
    plataforma::MsgBox(QString::fromUtf8(texto), plataforma::vbCritical);
    // A box locked by the constructor cannot take the focus.
    if (caja->isEnabled()) caja->setFocus();
    return false;
  }
  return true;
}

// The text starts with a space so that it can follow the table name directly, and callers append
// further terms with " and ". For codes ABC and 01 it reads: where nem_dep = 'ABC' and nem_suc =
// '01'. Without the branch it covers the whole depositant.
QString CIMODCTA::Condicion(bool conSucursal) const {
  QString c = QStringLiteral(" where nem_dep = ") + ModUtil::EncierreEnComillas(txDepositante->text().trimmed());
  if (conSucursal) c += QStringLiteral(" and nem_suc = ") + ModUtil::EncierreEnComillas(txSucursal->text().trimmed());
  return c;
}

bool CIMODCTA::Existe(const QString& condicion) const {
  ModUtil::EjecuteSql(QStringLiteral("select count(*) from marbo..AJUSTES_CUENTAS") + condicion);
  // The count has to be read before CanceleResultados releases the result. No row, or text that is
  // not a number, counts as no match.
  const bool hay = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() > 0;
  ModUtil::CanceleResultados();
  return hay;
}

void CIMODCTA::Procese() {
  // Only rows of the latest load, still pending and registered today, allow the processing. The
  // day is the server's: style 112 gives yyyymmdd, to which the first and last seconds are added,
  // so a load from an earlier day does not qualify.
  if (!Existe(Condicion() + QStringLiteral(" and estadoLeg = 'PEND' and ultima = 'S' and fechaReg between "
                                           "convert(char(8),getdate(),112) + ' 00:00:00' and "
                                           "convert(char(8),getdate(),112) + ' 23:59:59'")))
    return void(plataforma::MsgBox(QStringLiteral("No hay datos registrados pendientes de procesar"),
                                   plataforma::vbInformation));
  // No is the default button, so a stray Enter does not start the processing.
  if (plataforma::MsgBox(QStringLiteral("¿Está seguro de procesar las cuentas registrdas?"),
                         plataforma::vbYesNo | plataforma::vbQuestion | plataforma::vbDefaultButton2) != plataforma::vbYes)
    return;
  plataforma::FijePuntero(plataforma::vbHourglass);
  // The depositant and branch come from the boxes, but @nem_emp and @usuario come from the session
  // parameters; where the boxes are open, the company and the depositant may differ.
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep=") +
                      Funciones_Varias::ConviertaValorSql(txDepositante->text().trimmed(), true) +
                      QStringLiteral(",@nem_suc=") + Funciones_Varias::ConviertaValorSql(txSucursal->text().trimmed(), true) +
                      QStringLiteral(",@sistema='VORTA',@cod_pro='CIMODCTA',@nem_emp=") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")) + QStringLiteral(",@usuario=") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")));
  // No answer is no success.
  const QString codigo = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  // The test for empty text is needed because toInt also gives 0 for it. A "0" is success, a "5"
  // is failure, and a missing row is failure.
  const bool bien = !codigo.isEmpty() && codigo.toInt() == 0;
  // The result is released and the pointer restored before the message, which waits for the user.
  ModUtil::CanceleResultados();
  plataforma::FijePuntero(plataforma::vbDefault);
  if (bien) plataforma::MsgBox(QStringLiteral("El proceso se ejecuto correctamente"), plataforma::vbInformation);
  else plataforma::MsgBox(QStringLiteral("Se presento un error al ejecutar proceso, favor verifique la bitacora"),
                          plataforma::vbCritical);
}
