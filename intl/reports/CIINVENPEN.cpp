/*
 * Gathers the filters of the pending sales document and starts its generation. The constructor
 * builds the boxes and ties their rules, and Cargue then gives the opening values and locks the
 * seller for restricted users. A bar key reaches ProceseBoton, which settles the file's extension,
 * copies the screen through Parametros into ultimos_ and hands that copy to GenereDocumento. The
 * extension has to be settled before the copy, since the run takes its file name from there.
 */
#include "intl/reports/CIINVENPEN.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LibroCalculo.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace ciinvenpen_cpp {

constexpr int kConfirmeSobreescribir = 2;

// "Todos" (or "Todas") gives every digit; else the digits of the marked boxes, in order.
QString Digitos(const QCheckBox* todos, std::initializer_list<const QCheckBox*> cajas) {
  QString digitos;
  int n = 0;
  for (const QCheckBox* c : cajas) {
    // Unmarked boxes are counted too, so a digit is the box's place in the list: with the second
    // and third marked the result is "23". With nothing marked it is empty. Reordering a caller's
    // list changes the meaning of the digits.
    ++n;
    if (todos->isChecked() || c->isChecked()) digitos += QString::number(n);
  }
  return digitos;
}

}  // namespace ciinvenpen_cpp

CIINVENPEN::CIINVENPEN(QWidget* padre)
    : MarcoInforme("CIINVENPEN", QStringLiteral("Informe de ventas pendientes de asignar"), padre) {
  // These key names are what ProceseBoton receives and compares; renaming one here means renaming
  // it there.
  CreeBarra({{"html", "Generar documento HTML"}, {"excel", "Generar documento Excel"}, {"Salir", "Salir"}});
  QFormLayout* formulario = CreeFormulario();
  // Fila creates the boxes and sets the member pointers, which have no value before. The rules
  // tied at the end of the constructor use those pointers, so the rows must come first.
  etpue_ven = Fila(formulario, "Depositante vendedor", txpue_ven, "txpue_ven", &txnom_pue_ven, "txnom_pue_ven");
  etsuc_ven = Fila(formulario, "Sucursal vendedora", txsuc_ven, "txsuc_ven", &txnom_suc_ven, "txnom_suc_ven");
  etpue_com = Fila(formulario, "Depositante comprador", txpue_com, "txpue_com", &txnom_pue_com, "txnom_pue_com");
  etsuc_com = Fila(formulario, "Sucursal compradora", txsuc_com, "txsuc_com", &txnom_suc_com, "txnom_suc_com");
  auto* corte = new QGroupBox(QStringLiteral("Fecha de corte"), this);
  txfec_liq = new plataforma::CajaMascara(corte);
  txfec_liq->setObjectName(QStringLiteral("txfec_liq"));
  txfec_liq->FijeMascara(QStringLiteral("##/##/####"));
  (new QHBoxLayout(corte))->addWidget(txfec_liq);

  // The date and the three frames side by side: one under the other they do not fit the office
  // screen.
  auto* marcas = new QHBoxLayout;
  formulario->addRow(marcas);
  marcas->addWidget(corte, 0, Qt::AlignTop);
  const auto tipos = MarcoDeMarcas(formulario, "Tipo de Operación",
                                   {{"toTodas", "Todas"}, {"to01", "Ventas Ordinarias"},
                                    {"to02", "Recompras Ordinarias"}, {"to03", "Ventas a plazo"}}, marcas);
  // The boxes come back in the order of the list above, so an option put in the middle shifts the
  // positions here as well as the digits Parametros sends.
  toTodas = tipos[0], to01 = tipos[1], to02 = tipos[2], to03 = tipos[3];
  const auto mercados = MarcoDeMarcas(formulario, "Mercado",
                                      {{"meTodos", "Todos"}, {"me01", "Primario"}, {"me02", "Secundario"}}, marcas);
  meTodos = mercados[0], me01 = mercados[1], me02 = mercados[2];
  const auto origenes = MarcoDeMarcas(formulario, "Código origen de la operación",
                                      {{"origenTodos", "Todos"},
                                       {"origen01", "AES - Acciones estandarizadas"},
                                       {"origen02", "ALO - Acciones físicas"},
                                       {"origen03", "FCE - Fondos cerrados"},
                                       {"origen04", "INT - Custodia estandarizada"},
                                       {"origen05", "LOC - Custodia local"},
                                       {"origen06", "REG - Custodia regional"}},
                                      marcas);
  origenTodos = origenes[0], origen01 = origenes[1], origen02 = origenes[2], origen03 = origenes[3];
  origen04 = origenes[4], origen05 = origenes[5], origen06 = origenes[6];
  // With the three frames opening on "all", a run that leaves them untouched sends "123", "12" and
  // "123456".
  for (QCheckBox* todos : {toTodas, meTodos, origenTodos}) todos->setChecked(true);
  EnlaceTodas(toTodas, {to01, to02, to03});
  EnlaceTodas(meTodos, {me01, me02});
  EnlaceTodas(origenTodos, {origen01, origen02, origen03, origen04, origen05, origen06});

  // The proposed name ends in HTML, but the extension is not final: ProceseBoton changes it to
  // suit the key pressed.
  MarcoDocumento(formulario, "Documento (HTML o Excel) a generar", CERUTINA::CarpetaInformes() + QStringLiteral("/CIINVENPEN.HTML"),
                 txNombreArchivo, Command2, veAbrir);
  CreeTablero();

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINVENPEN::ProceseBoton);
  // The picker's default extension follows the name now in the box, so "CIINVENPEN.HTML" offers
  // ".html". The position is an output the call demands and is not used here.
  QObject::connect(Command2, &QPushButton::clicked, this, [this] {
    int posicion = 0;
    Funciones_Varias::EscojaArchivo(
        txNombreArchivo, true,
        QStringLiteral(".") + Funciones_Varias::DevuelvaExtension(txNombreArchivo->text(), posicion).toLower(),
        QStringLiteral("Archivo (HTML o excel) a crear"), txNombreArchivo->text(),
        QStringLiteral("Archivos html (*.html, *.htm)|*.html;*.htm|Archivos Excel (*.xlsx)|*.xlsx|Todos los archivos|*.*"),
        ciinvenpen_cpp::kConfirmeSobreescribir);
  });
  plataforma::InstaleSalida(txfec_liq, [this] { Funciones_Varias::ValideFecha(txfec_liq, false, true, false, false); });
  InstaleDepositante(etpue_ven, etsuc_ven, txpue_ven, txsuc_ven, txnom_pue_ven, txnom_suc_ven);
  InstaleDepositante(etpue_com, etsuc_com, txpue_com, txsuc_com, txnom_pue_com, txnom_suc_com);
}

// Called once for the seller and once for the buyer, so both follow the same rules. The handlers
// copy the pointers, not the parameters' addresses, because they run long after this method has
// returned.
void CIINVENPEN::InstaleDepositante(EtiquetaClic* etDep, EtiquetaClic* etSuc, QLineEdit* dep, QLineEdit* suc,
                                    QLineEdit* nomDep, QLineEdit* nomSuc) {
  for (QLineEdit* codigo : {dep, suc})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  plataforma::InstaleSalida(dep, [=] { ConVal::SalgaDepositanteFiltro(*dep, *suc, *nomDep, *nomSuc); });
  // An empty branch is not looked up, so leaving the box blank raises no validation. The found
  // flag is required by the call and dropped here.
  const auto nombreSucursal = [=] {
    bool encontrado = false;
    if (!suc->text().trimmed().isEmpty()) ConVal::ValideDepositante(*dep, *suc, *nomDep, *nomSuc, true, 0, encontrado);
  };
  plataforma::InstaleSalida(suc, nombreSucursal);
  // The click asks whether the code box is enabled, so a disabled code cannot be changed through
  // its label's lookup either.
  etDep->alClic = [dep, suc] {
    if (dep->isEnabled()) ConVal::EscojaDepositante(*dep, *suc, false);
  };
  etSuc->alClic = [dep, suc] {
    if (suc->isEnabled()) ConVal::EscojaDepositante(*dep, *suc, true);
  };
}

void CIINVENPEN::Cargue() {
  veAbrir->setChecked(true);
  // The restriction covers the seller's side alone; the buyer remains free to be chosen as a
  // filter.
  if (DecidaRestriccion())
    BloqueeDepositante(txpue_ven, txsuc_ven, txnom_pue_ven, txnom_suc_ven, etpue_ven, etsuc_ven);
  QString fecha, hora;
  // The cut-off date proposed is the server's, so it does not depend on the workstation's clock.
  CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, QStringLiteral("2"));
  txfec_liq->FijeTexto(fecha.trimmed());
}

CIINVENPEN_Parametros CIINVENPEN::Parametros() const {
  using ciinvenpen_cpp::Digitos;
  // The document kind keeps its default, Html, because the screen has no box for it; ProceseBoton
  // sets it afterwards from the key.
  CIINVENPEN_Parametros p;
  p.txpue_ven = txpue_ven->text().trimmed();
  p.txnom_pue_ven = txnom_pue_ven->text().trimmed();
  p.txsuc_ven = txsuc_ven->text().trimmed();
  p.txnom_suc_ven = txnom_suc_ven->text().trimmed();
  p.txpue_com = txpue_com->text().trimmed();
  p.txnom_pue_com = txnom_pue_com->text().trimmed();
  p.txsuc_com = txsuc_com->text().trimmed();
  p.txnom_suc_com = txnom_suc_com->text().trimmed();
  // The masked date goes as the box gives it, without the trimming the other texts get.
  p.txfec_liq = txfec_liq->Texto();
  p.tipo = Digitos(toTodas, {to01, to02, to03});
  p.mercado = Digitos(meTodos, {me01, me02});
  p.origen = Digitos(origenTodos, {origen01, origen02, origen03, origen04, origen05, origen06});
  p.txNombreArchivo = txNombreArchivo->text().trimmed();
  p.veAbrir = veAbrir->isChecked();
  p.restringido = restringido_;
  return p;
}

// The document's file takes the key's extension before anything else.
void CIINVENPEN::ProceseBoton(const QString& boton) {
  // The exit key is named "Salir" in the bar and the others are in small letters; lowering the
  // name lets one spelling serve.
  const QString clave = boton.toLower();
  if (clave == QLatin1String("salir")) {
    close();
    return;
  }
  const bool html = clave == QLatin1String("html");
  // An unknown key leaves here, before the file name is touched.
  if (!html && clave != QLatin1String("excel")) return;
  const QString extension = html ? QStringLiteral("html") : LibroCalculo::kExtension;
  // With the Excel key "ventas.html" becomes "ventas.xlsx", and with the HTML key a bare "ventas"
  // becomes "ventas.html". The new name is written to the box, so the user sees which file is
  // produced.
  const QString actual = txNombreArchivo->text().trimmed();
  // A name without extension takes it rather than losing the name.
  if (QFileInfo(actual).suffix().isEmpty())
    txNombreArchivo->setText(actual + QLatin1Char('.') + extension);
  else
    txNombreArchivo->setText(Funciones_Varias::CambieExtension(actual, extension));
  // Read after the renaming so that the copy carries the final name. The copy stays in ultimos_,
  // where UltimosParametros shows what was last asked for.
  ultimos_ = Parametros();
  ultimos_.documento = html ? CIINVENPEN_Parametros::Documento::Html : CIINVENPEN_Parametros::Documento::Excel;
  // The result is not needed here: GenereDocumento itself tells the user when there is no data or
  // the file cannot be written.
  GenereDocumento(ultimos_);
}
