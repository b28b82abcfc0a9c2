// Registers every procedure (see Registro.h).
#include "server/procedures/Registro.h"
#include "server/procedures/ConsultasCustodiaLocal.h"

#include "server/Procedimientos.h"
#include "server/procedures/Accionistas.h"
#include "server/procedures/AsignacionCompras.h"
#include "server/procedures/Anotaciones.h"
#include "server/procedures/AsignacionVentas.h"
#include "server/procedures/ConfirmacionCompras.h"
#include "server/procedures/CoberturaVentas.h"
#include "server/procedures/CuentasValores.h"
#include "server/procedures/AjustesCuentas.h"
#include "server/procedures/DiasPlazo.h"
#include "server/procedures/Instrucciones.h"
#include "server/procedures/InformeEImportacion.h"
#include "server/procedures/LotesEntrada.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/OperacionesPendientes.h"
#include "server/procedures/Seguridad.h"
#include "server/procedures/TitulosDigitados.h"
#include "server/procedures/EntregasTitulos.h"
#include "server/procedures/AceptacionEntregas.h"
#include "server/procedures/FraccionamientoMacros.h"
#include "server/procedures/GarantiasRecompra.h"
#include "server/procedures/TraspasosDirectos.h"
#include "server/procedures/TenenciasCustodia.h"
#include "server/procedures/TotalesTitulos.h"
#include "server/procedures/TraspasosDepositantes.h"
#include "server/procedures/OrdenesCustodia.h"
#include "server/procedures/Pertenencia.h"
#include "server/procedures/InformesInternacionales.h"
#include "server/procedures/ProyeccionVencimientos.h"
#include "server/procedures/PrestamoValores.h"
#include "server/procedures/NotasDebitoCredito.h"
#include "server/procedures/IsinesOperaciones.h"
#include "server/procedures/PrecioQueValora.h"
#include "server/procedures/ReportoCuenta.h"
#include "server/procedures/Utilidades.h"
#include "server/procedures/LibrosRegistro.h"
#include "server/procedures/VencimientosLocales.h"
#include "server/procedures/EstructuraCartera.h"
#include "server/procedures/EstadoCuentaMensual.h"
#include "server/procedures/SucesosRegistro.h"
#include "server/procedures/BeneficiariosSuceso.h"
#include "server/procedures/InformesVentasPendientes.h"
#include "server/procedures/InformesFacturacion.h"
#include "server/procedures/CarteraEstandarizada.h"
#include "server/reglas/ReglasInternacionales.h"
#include "server/reglas/ReglaDeclaraciones.h"
#include "server/reglas/ReglaInvariantes.h"
#include "server/reglas/ReglaPropiedad.h"
#include "server/reglas/ReglaTenedoresDelSuceso.h"
#include "server/reglas/ReglasLibros.h"

namespace procedimientos {

// The order of these calls carries meaning in two ways. Among the rules, an earlier registration
// gets to name a break before a later one, so a new rule goes in according to how specific its
// message is. All registration comes before AsegureVigias at the end, which works from the rules'
// watches, so a rule has to be registered above it. Only the generic maintenance and that final
// step receive srv; the other calls take no server.
void RegistreProcedimientos(servidor::Servidor& srv) {
  servidor::RegistreProcedimientosSistema();
  RegistrePertenencia();
  RegistreUtilidades();
  RegistreSeguridad();
  RegistreAsignacionVentas();
  RegistreInstrucciones();
  RegistreAsignacionCompras();
  RegistreConfirmacionCompras();
  RegistreCoberturaVentas();
  RegistreAnotaciones();
  RegistreAccionistas();
  RegistreLotesEntrada();
  RegistreTraspasosDirectos();
  RegistreOperacionesPendientes();
  RegistreTitulosDigitados();
  RegistreDiasPlazo();
  RegistreInformeEImportacion();
  RegistreEntregasTitulos();
  RegistreTenenciasCustodia();
  RegistreTraspasosDepositantes();
  RegistreAceptacionEntregas();
  RegistreFraccionamientoMacros();
  RegistreOrdenesCustodia();
  // One rule covers the whole table of owners. If a participant of company AAA writes a
  // marbo.CEMAENCA row whose nem_dep is BBB, the watch records the key (marbo.CEMAENCA, BBB,
  // empty, empty), Ajena finds AAA in none of its three company fields and returns that key, and
  // Rehuse answers with error 50000, severity 16. Exchange and administrator logins are not held
  // to it, while a regulator is refused at the first watched row.
  RegistreReglaPropiedad();
  // The ownership rule relies on a rule of the books for the parties of a direct transfer. When a
  // sender changes only dep_rec of a transfer in state 'C', the columns compared by SinCambios
  // stay equal, so ownership still names him as owner and lets the write through.
  RegistreReglasLibros();
  RegistreReglasInternacionales();
  RegistrePrecioQueValora();
  RegistrePrecioDelDia();
  // last: the rules of the rows themselves name what broke before the columns' declarations do
  servidor::RegistreRegla(ReglaDeclaraciones());
  // then the invariants across rows and tables: a narrower rule names what broke first
  RegistreInvariantes();
  // Coming after the declarations and the invariants, this rule leaves them the first word when
  // one write breaks several.
  servidor::RegistreRegla(ReglaTenedoresDelSuceso());
  RegistreTotalesTitulos();
  RegistreInformesInternacionales();
  RegistreProyeccionVencimientos();
  RegistrePrestamoValores();
  RegistreNotasDebitoCredito();
  RegistreIsinesOperaciones();
  RegistreConsultasCustodiaLocal();
  RegistreCuentasValores();
  RegistreAjustesCuentas();
  RegistreGarantiasRecompra();
  RegistreLibrosRegistro();
  RegistreSucesosRegistro();
  RegistreReportoCuenta();
  RegistreVencimientosLocales();
  RegistreBeneficiariosSuceso();
  RegistreInformesVentasPendientes();
  RegistreInformesFacturacion();
  RegistreEstructuraCartera();
  RegistreCarteraEstandarizada();
  RegistreEstadoCuentaMensual();
  // A call that registers a screen's procedure belongs above this one, whose generic procedures
  // must find those names already taken.
  RegistreMantenimientoGenerico(srv);
  // the rules' watches stand in the folder once, not made by every connection
  srv.AsegureVigias();
}

}  // namespace procedimientos
