/*
 * Pairs the class name of each listed dialog with a callable that builds it in the state its
 * screen would give it, so that tests can walk over them in one loop. Nothing is built until an
 * entry's callable runs; each run makes a new dialog and hands its ownership to the caller as a
 * QDialog pointer. Dialogs that share a setup go through one of three templates, while those
 * needing constructor arguments or fields of their own have a lambda. Whatever a dialog needs is
 * set before it loads its data, and it is returned unshown. Some entries write program globals,
 * which keep their values after the dialog is gone.
 */
#include "apps/vorta/tests/DialogosDelPrograma.h"

#include "platform/ui/Cuadricula.h"
#include "foundation/CEREPORT.h"
#include "foundation/CIUTARCH.h"
#include "foundation/CIUTESCO.h"
#include "foundation/CIUTVIAT.h"
#include "foundation/NumeroDeOperacion.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/TQCONFIG.h"
#include "intl/assignment/CIPRAGROPE.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASICOV.h"
#include "intl/assignment/CIPRASIDEP.h"
#include "intl/assignment/CIPRASIVEN.h"
#include "intl/assignment/CIUTDIDF.h"
#include "intl/assignment/CIUTDIDT.h"
#include "intl/instructions/CIINININ.h"
#include "intl/instructions/CIINSTRU.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "intl/instructions/CIPRASTI.h"
#include "intl/transfers/CIMACLRE.h"
#include "intl/transfers/CIMACLTR.h"
#include "intl/transfers/CIMADEAN.h"
#include "intl/transfers/CIMADETR.h"
#include "intl/transfers/CIMADETT.h"
#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIMADTRE.h"
#include "intl/transfers/CIMADTRR.h"
#include "intl/transfers/CIPRASUC.h"
#include "intl/transfers/CIPRCONLOT.h"
#include "intl/transfers/CIPRDEMA.h"
#include "intl/transfers/CIPRTAMA.h"
#include "intl/transfers/CIPRTDAT.h"
#include "intl/transfers/CIUTINGVAL.h"
#include "intl/transfers/CIUTVERVAL.h"
#include "lending/GlobalesPrestamo.h"
#include "lending/MECAMARC.h"
#include "lending/MEHLPPRE.h"
#include "lending/MEPRECLI.h"
#include "lending/MEPRENOT.h"
#include "lending/MEPREPAG.h"
#include "local/capture/CEAMOCON.h"
#include "local/capture/CECUPCON.h"
#include "local/capture/CEDENOMI.h"
#include "local/capture/CEMODPEN.h"
#include "local/capture/CERETITU.h"
#include "local/capture/CETITCON.h"
#include "local/movements/CEDEVTRA.h"
#include "local/movements/CENTRECE.h"
#include "local/movements/CEOPDEV.h"
#include "picklists/CEHLPBAS.h"
#include "picklists/CEHLPDEVTID.h"
#include "picklists/CEHLPEMI.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CEHLPLUG.h"
#include "picklists/CEHLPTAS.h"
#include "picklists/CICDACCI.h"
#include "picklists/CICDBANINT.h"
#include "picklists/CICDBANLOC.h"
#include "picklists/CICDBENE.h"
#include "picklists/CICDCONTRA.h"
#include "picklists/CICDCUEBAC.h"
#include "picklists/CICDCUEBAN.h"
#include "picklists/CICDCUECUS.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/CICDCUSTOD.h"
#include "picklists/CICDCUSTODI.h"
#include "picklists/CICDDEPOSI.h"
#include "picklists/CICDDISEST.h"
#include "picklists/CICDDISREG.h"
#include "picklists/CICDEMIEST.h"
#include "picklists/CICDININ.h"
#include "picklists/CICDMONEDA.h"
#include "picklists/CICDOPAN.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/CICDOPEDIS.h"
#include "picklists/CICDOPEPEN.h"
#include "picklists/CICDPAIS.h"
#include "picklists/CICDRECHAS.h"
#include "picklists/CICDRTAC.h"
#include "picklists/CICDSUBCUS.h"
#include "picklists/CICDSUFI.h"
#include "picklists/CICDTASVAR.h"
#include "picklists/CICDTIAN.h"
#include "picklists/CICDTICU.h"
#include "picklists/CICDTIPINS.h"
#include "picklists/cehlpcus.h"
#include "registry/CIINDESF.h"
#include "registry/CIPRLDSF.h"
#include "repo/account/CEHLPLEM.h"
#include "repo/guarantees/MEHLPAPO.h"
#include "repo/guarantees/MSHLPGAR.h"
#include "shell/CusAbout.h"
#include "shell/GeUsuMan.h"
#include "shell/SEPASSWO.h"
#include "shell/SEULTING.h"
#include "shell/SqlConnectionBox.h"
#include "shell/login32.h"
#include "shell/loginQD32.h"

namespace pruebas {
namespace dialogos_del_programa_cpp {

// A detail window of the demo loan 0000012345, which has notes, clients and rights.
template <class Ventana>
std::unique_ptr<QDialog> DetalleDePrestamo() {
  // The window is constructed without arguments, so the loan reaches it through these two globals,
  // which must be written before the constructor runs. Nothing puts the old values back: an entry
  // run later still finds this loan and date.
  gOperacionPrestamo = QStringLiteral("0000012345");
  gFechaPrestamo = QStringLiteral("29/11/2026");
  // Ventana must derive publicly from QDialog for this pointer to convert to the return type; the
  // dialog is later deleted through QDialog, whose destructor is virtual.
  return std::make_unique<Ventana>();
}

// A line of three titles of 100,000.00, one of them sold, as the purchase's split hands it: in
// titles, or in amounts for a fungible security.
template <class Forma>
std::unique_ptr<QDialog> Division(std::int32_t total, std::int32_t vendido) {
  // The dialog keeps plain pointers to these two objects and outlives this call, so they are
  // static; as ordinary locals they would be gone before the dialog is shown. Each Forma has its
  // own pair, and a second call for the same Forma hands out the same objects with whatever the
  // first dialog left in them.
  static ObjetoGeneral nuevo, nuevoVendido;
  auto d = std::make_unique<Forma>();
  // Both counts use the unit of the form. CIUTDIDT gets 3 and 1, in titles; CIUTDIDF gets 300000
  // and 100000, in amounts. Either way a third of the line is sold, leaving 2 titles or 200000.
  d->pCantTotal = total;
  d->pCantVendido = vendido;
  // Decided at compile time: a form without a pMonto member skips this statement and still
  // compiles. The value is the amount of one title, so 3 titles of 100000 make the 300000 passed
  // as the total for the fungible form.
  if constexpr (requires { d->pMonto; }) d->pMonto = ModUtil::NumeroDecimal(100000);
  d->pNuevo = &nuevo;
  d->pVendido = &nuevoVendido;
  // Loading comes last, once the counts and both object pointers are in place, because Cargue
  // takes no arguments and can only find them in the fields.
  d->Cargue();
  return d;
}

// A dialog that needs nothing set before it opens; a pick list loads its rows first.
template <class Forma>
std::unique_ptr<QDialog> Simple(QWidget&) {
  // The unnamed QWidget parameter is unused; it gives this function the signature that `cree`
  // expects, so Simple<X> can stand in the table without a lambda around it.
  auto d = std::make_unique<Forma>();
  // Only a Cargue that is public and callable without arguments counts. If a dialog's Cargue is
  // renamed, made private or given a required parameter, this still compiles and the dialog is
  // returned without its rows.
  if constexpr (requires { d->Cargue(); }) d->Cargue();
  return d;
}

// A name must match its class exactly, case included, since the test that scans the headers
// compares them that way; hence `cehlpcus` and `login32` in lower case. No entry fills
// `excepcion`, so it stays null and every dialog here is judged. Walks follow the order of the
// table, which matters for entries that write globals.
const Dialogo kDialogos[] = {
    {"CIPRASTI",
     [](QWidget&) {
       auto d = std::make_unique<CIPRASTI>();
       // The layout test passes over the columns a user types in when a grid has no rows, so one
       // row is written in by hand to have them judged.
       d->Detalle->AgregueFila({"202612140001", "DEPAL", "14/12/2026", "RF", "CEDEL", "", "0"});
       // The cast makes the lambda return the base pointer type that `cree` declares, and
       // std::move is needed because a unique_ptr cannot be copied.
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIINSTRU",
     [](QWidget&) {
       auto d = std::make_unique<CIINSTRU>();
       // Simple would only look for Cargue; this dialog is filled by another method, so it needs
       // its own lambda.
       d->LleneImportadas();
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIPRASIICO", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIPRASIICO>()); }},
    {"CIPRASIIVE", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIPRASIIVE>()); }},
    {"CEDENOMI",
     [](QWidget& base) {
       // The cast is to a reference, so it throws std::bad_cast if `base` is any other kind of
       // screen. The layout test passes a CEMODPEN and keeps it alive until its loop over the
       // dialogs ends.
       return std::unique_ptr<QDialog>(std::make_unique<CEDENOMI>(dynamic_cast<CEMODPEN&>(base)));
     }},
    {"CEAMOCON", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CEAMOCON>("TP")); }},
    {"CETITCON", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CETITCON>("1")); }},
    {"CECUPCON", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CECUPCON>()); }},
    {"CEDEVTRA", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CEDEVTRA>()); }},
    {"MEHLPPRE", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<MEHLPPRE>()); }},
    {"MECAMARC",
     [](QWidget&) {
       // As with the loan windows, the constructor takes nothing, so the database and table names
       // must be in the globals before it runs, and they stay there afterwards.
       gBaseDatosArchivo = QStringLiteral("estandar");
       gTablaArchivo = QStringLiteral("MEPREOPE");
       return std::unique_ptr<QDialog>(std::make_unique<MECAMARC>());
     }},
    {"MEPRENOT", [](QWidget&) { return DetalleDePrestamo<MEPRENOT>(); }},
    {"MEPRECLI", [](QWidget&) { return DetalleDePrestamo<MEPRECLI>(); }},
    {"MEPREPAG", [](QWidget&) { return DetalleDePrestamo<MEPREPAG>(); }},
    {"MSHLPGAR", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<MSHLPGAR>()); }},
    {"MEHLPAPO", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<MEHLPAPO>()); }},
    {"CEHLPLEM", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CEHLPLEM>()); }},
    {"CIPRLDSF",
     [](QWidget&) {
       auto d = std::make_unique<CIPRLDSF>();
       d->setWindowTitle(QStringLiteral("Archivo texto para importar beneficiarios suceso financiero"));
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIINDESF",
     [](QWidget&) {
       auto d = std::make_unique<CIINDESF>();
       d->Cargue();
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIPRASICOM", Simple<CIPRASICOM>},
    {"CIPRASIVEN", Simple<CIPRASIVEN>},
    {"CEHLPBAS", Simple<CEHLPBAS>},
    {"CEHLPDEVTID", Simple<CEHLPDEVTID>},
    {"CEHLPEMI", Simple<CEHLPEMI>},
    {"CEHLPINS", Simple<CEHLPINS>},
    {"CEHLPLUG", Simple<CEHLPLUG>},
    {"CEHLPTAS", Simple<CEHLPTAS>},
    {"CENTRECE", Simple<CENTRECE>},
    {"CEREPORT", Simple<CEREPORT>},
    {"CERETITU", Simple<CERETITU>},
    {"CICDACCI", Simple<CICDACCI>},
    {"CICDBANINT", Simple<CICDBANINT>},
    {"CICDBANLOC", Simple<CICDBANLOC>},
    {"CICDBENE", Simple<CICDBENE>},
    {"CICDCONTRA", Simple<CICDCONTRA>},
    {"CICDCUEBAC", Simple<CICDCUEBAC>},
    {"CICDCUEBAN", Simple<CICDCUEBAN>},
    {"CICDCUECUS", Simple<CICDCUECUS>},
    {"CICDCUENTA", Simple<CICDCUENTA>},
    {"CICDCUSTOD", Simple<CICDCUSTOD>},
    {"CICDCUSTODI", Simple<CICDCUSTODI>},
    {"CICDDEPOSI", Simple<CICDDEPOSI>},
    {"CICDDISEST", Simple<CICDDISEST>},
    {"CICDDISREG", Simple<CICDDISREG>},
    {"CICDEMIEST", Simple<CICDEMIEST>},
    {"CICDININ", Simple<CICDININ>},
    {"CICDMONEDA", Simple<CICDMONEDA>},
    {"CICDOPAN", Simple<CICDOPAN>},
    {"CICDOPECUS", Simple<CICDOPECUS>},
    {"CICDOPEDIS", Simple<CICDOPEDIS>},
    {"CICDOPEPEN", Simple<CICDOPEPEN>},
    {"CICDPAIS", Simple<CICDPAIS>},
    {"CICDRECHAS", Simple<CICDRECHAS>},
    {"CICDRTAC", Simple<CICDRTAC>},
    {"CICDSUBCUS", Simple<CICDSUBCUS>},
    {"CICDSUFI", Simple<CICDSUFI>},
    {"CICDTASVAR", Simple<CICDTASVAR>},
    {"CICDTIAN", Simple<CICDTIAN>},
    {"CICDTICU", Simple<CICDTICU>},
    {"CICDTIPINS", Simple<CICDTIPINS>},
    {"CIINININ", Simple<CIINININ>},
    {"CIMADEAN", Simple<CIMADEAN>},
    {"CIMADETVAL", Simple<CIMADETVAL>},
    {"CIPRAGROPE", Simple<CIPRAGROPE>},
    {"CIPRAGRTIT", Simple<CIPRAGRTIT>},
    {"CIPRASICOV", Simple<CIPRASICOV>},
    {"CIPRASIDEP", Simple<CIPRASIDEP>},
    {"CIPRASUC", Simple<CIPRASUC>},
    {"CIPRCONLOT", Simple<CIPRCONLOT>},
    {"CIPRDEMA", Simple<CIPRDEMA>},
    {"CIPRTAMA",
     [](QWidget&) {
       auto d = std::make_unique<CIPRTAMA>();
       d->pMov_anotacion = 2;  // ALDEB's partial withdrawal of guarantee
       // The movement must be chosen before this call, which takes no argument. Simple would not
       // do here, as it loads straight after construction with the field still at its initial
       // value.
       d->Cargue();
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIPRTDAT",
     [](QWidget&) {
       auto d = std::make_unique<CIPRTDAT>();
       d->pTraspaso = 1;  // ALDEB's included transfer to BOREA
       // The same order holds here: the transfer number goes into its field first, then the data
       // is loaded.
       d->Cargue();
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIUTARCH", Simple<CIUTARCH>},
    {"CIUTDIDF", [](QWidget&) { return Division<CIUTDIDF>(300000, 100000); }},
    {"CIUTDIDT", [](QWidget&) { return Division<CIUTDIDT>(3, 1); }},
    {"CIUTESCO",
     [](QWidget&) {
       auto d = std::make_unique<CIUTESCO>();
       // Two choices in one string, `ACC1 - 100-1` and `ACC2 - 100-2`, each closed by a semicolon,
       // the last one included. They are set on the dialog before it is handed over, with no load
       // step after.
       d->HileraOpciones = QStringLiteral("ACC1 - 100-1;ACC2 - 100-2;");
       d->setWindowTitle(QStringLiteral("Escoja accionista y cuenta a utilizar"));
       return std::unique_ptr<QDialog>(std::move(d));
     }},
    {"CIUTINGVAL", Simple<CIUTINGVAL>},
    {"CIUTVERVAL", Simple<CIUTVERVAL>},
    {"CIUTVIAT", Simple<CIUTVIAT>},
    {"CusAbout", Simple<CusAbout>},
    {"NumeroDeOperacion", Simple<NumeroDeOperacion>},
    {"SEULTING", Simple<SEULTING>},
    {"SqlConnectionBox", Simple<SqlConnectionBox>},
    {"TQCONFIG", Simple<TQCONFIG>},
    {"cehlpcus", Simple<cehlpcus>},
    {"CEOPDEV", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CEOPDEV>(QString())); }},
    {"CIMADETR", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMADETR>(1)); }},
    {"CIMADTRE", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMADTRE>(1)); }},
    {"CIMACLRE", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMACLRE>(1, QString(), QString())); }},
    {"CIMACLTR", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMACLTR>(1, QString())); }},
    {"CIMADETT", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMADETT>(1)); }},
    {"CIMADTRR", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<CIMADTRR>(1)); }},
    {"SEPASSWO", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<SEPASSWO>(QStringLiteral("VORTA"))); }},
    {"GeUsuMan", [](QWidget&) { return std::unique_ptr<QDialog>(std::make_unique<GeUsuMan>(QStringLiteral("VORTA"))); }},
    {"login32", [](QWidget& base) { return std::unique_ptr<QDialog>(std::make_unique<login32>(&base)); }},
    {"loginQD32", [](QWidget& base) { return std::unique_ptr<QDialog>(std::make_unique<loginQD32>(&base)); }},
};

}  // namespace dialogos_del_programa_cpp

// The span views the static array without copying it and takes its length from the array, so a new
// row needs no count changed. It stays valid while the program runs, but the table is filled
// during static initialization, so another source file's static initializer must not rely on it.
std::span<const Dialogo> DialogosDelPrograma() { return dialogos_del_programa_cpp::kDialogos; }

}  // namespace pruebas
