// The grants of procedures (see Concesiones.h): which screens' holders run what.
#include "server/procedures/Concesiones.h"

#include <algorithm>

#include "server/dialect/Errores.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/Permisos.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/QuienEs.h"

namespace procedimientos {
namespace concesiones_cpp {

using servidor::ContextoProc;

const Concesion* Busque(const std::vector<Concesion>& tabla, const std::string& base, const std::string& objeto) {
  for (const Concesion& k : tabla)
    if (servidor::dialecto::IgualesSinCaso(k.base, base) && servidor::dialecto::IgualesSinCaso(k.objeto, objeto))
      return &k;
  return nullptr;
}

// Whether the login, active, holds one of the screens in a profile of some system and the screens
// offer the step to its company kind and that profile; or, for a step of the depository's, is one of its
// users with some screen (an active profile of an active system).
bool TieneDerecho(ContextoProc& c, const Concesion& k) {
  const EmpresaLogin s = c.sesion().Identidad();
  if (k.soloBolsa) return s.EsBolsa() && s.activo && !s.pantallas.empty();
  return s.activo && QuienEs(c).Ofrece(k.pantallas, k.empresas, k.sinPerfiles, k.conPerfiles);
}

bool Niegue(ContextoProc& c) {
  c.Mensaje(229, 14, servidor::dialecto::TextoEjecucionNegada(c.Nombre(), c.Base()));
  return false;
}

// A step of a screen is refused in the programs' words: the login lacks the screen that takes it.
bool NieguePaso(ContextoProc& c, const Concesion& k) {
  if (k.pantallas.empty()) return Niegue(c);
  c.Mensaje(50000, 16, "El usuario " + c.sesion().Identidad().login + " no tiene la pantalla que hace este paso.");
  return false;
}

}  // namespace concesiones_cpp

const std::vector<Concesion>& ConcesionesTablas() {
  static const std::vector<Concesion> t = {
      {"custodia", "INT_INSTRUCCION", {"CIMAINST"}},
      {"custodia", "INT_CUSTODIA", {"CIMAOPCU"}},
      {"custodia", "INT_OPERACION_VENTA", {"CIMAOPPE"}},
      {"custodia", "INT_ANOTACION", {"CIMAANOT"}},
      {"custodia", "INT_ANOTACION_CUSTODIA", {"CIMAANOT"}},
      {"custodia", "INT_MOVIMIENTO_ANOTACION", {"CIMAMOAN"}},
      {"custodia", "INT_MOV_ANOTACION_CUPON", {"CIMAMOAN"}},
      {"custodia", "INT_MOV_ANOTACION_CUSTODIA", {"CIMAMOAN"}},
      {"custodia", "INT_MOV_ANOTACION_TITULO", {"CIMAMOAN"}},
      {"custodia", "INT_LOTE", {"CIMAVALO"}},
      {"custodia", "INT_LOTE_VALOR", {"CIMAVALO"}},
      {"custodia", "INT_TMP_TITULO", {"CIMAVALO"}},
      {"custodia", "INT_TRASPASO_DIRECTO", {"CIMATRDI"}},
      {"custodia", "INT_DETALLE_TRASPASO_INT", {"CIMATRDI"}},
      {"custodia", "INT_DETALLE_TRASPASO_REG", {"CIMATRDI"}},
      {"custodia", "INT_CLIENTE_RECIBO_INT", {"CIMATRDI"}},
      {"custodia", "INT_CLIENTE_RECIBO_REG", {"CIMATRDI"}},
      {"custodia", "AES_SUCESO_BENEFICIARIO", {"CIMADESF"}},
      {"marbo", "CACCIONI", {"CIMAACCI"}},
      {"marbo", "CACCIEMI", {"CIMAACCI"}},
      {"marbo", "CEOPENDI", {"CEMODPEN"}},
  };
  return t;
}

const std::vector<Concesion>& ConcesionesPasos() {
  using E = EscrituraPantalla;
  // The profiles that only consult: the assignment dialogs and the instructions hide every key
  // that writes from them (the instructions from the accounting's too).
  const std::vector<const char*> kConsultan = {"GCONS", "COSUG"};
  const std::vector<const char*> kConsultanInstrucciones = {"CONTA", "GCONS", "COSUG"};
  // sending and closing instructions: the depository's, not its international desk's
  const std::vector<const char*> kNoEnvianInstrucciones = {"CONTA", "GCONS", "COSUG", "CEINT"};
  const std::vector<const char*> kMarcanExentas = {"COSUG"};
  // authorising: not the exchange's direction either
  const std::vector<const char*> kNoAutorizanInstrucciones = {"CONTA", "GCONS", "COSUG", "CEDIR"};
  static const std::vector<Concesion> t = {
      {"marbo", "sp_ACC_ConfirmeAccionista", {}, true},
      {"custodia", "sp_INT_ReversaVencimientos", {"CIMAREVE"}},
      {"custodia", "sp_alta_INT_INSTRUCCION_TMP", {"CIMAINST"}, false, E::kBolsa, kNoEnvianInstrucciones},
      {"custodia", "sp_INT_ConfirmaLote", {"CIMAVALO"}},
      // The custody line's change: its maintenance name, cut to 30, is the coupon line's.
      {"custodia", "sp_cambio_INT_MOV_ANOTACION_CS", {"CIMAMOAN"}},
      {"custodia", "sp_Incluye_CorreosPendientes", {"REPORCTA"}},
      // the transfers of custody: each step only through the transfer screen that takes it
      {"marbo", "sp_CUST_marca", {"CETRADEP", "CETRASPA"}},
      {"marbo", "sp_CUST_marca_todo", {"CETRADEP"}},
      {"marbo", "sp_CUST_trd_traspaso", {"CETRADEP"}},
      {"marbo", "sp_CUST_trd_devolver", {"CETRADEP"}},
      {"marbo", "sp_CUST_trd_borrar", {"CETRADEP"}},
      {"marbo", "sp_CUST_tri_traspaso", {"CETRAISI"}},
      {"marbo", "sp_CUST_tri_efectuar_traspaso", {"CETRAISI"}},
      {"marbo", "sp_CUST_tri_devolver", {"CETRAISI"}},
      {"marbo", "sp_CUST_tri_borrar", {"CETRAISI"}},
      {"marbo", "sp_CUST_traspaso_cta_todo", {"CETRASPA"}},
      {"marbo", "sp_CUST_traspaso_cta_cus", {"CETRASPA"}},
      // the exit of titles from custody, the deliveries' approval
      {"marbo", "sp_CUST_marca_salida", {"CESALIDA"}},
      {"marbo", "sp_CUST_marca_salida_todo", {"CESALIDA"}},
      {"marbo", "sp_CUST_libera_marca_salida", {"CESALIDA"}},
      {"marbo", "sp_CUST_salida_voluntaria", {"CESALIDA"}},
      {"marbo", "sp_CUST_salida_volu_todo", {"CESALIDA"}},
      {"marbo", "sp_CUST_AprobarEntrega_TID", {"CEAPRENT"}},
      {"marbo", "sp_CUST_RechazarEntrega_TID", {"CEAPRENT"}},
      // the titles keyed in and the pending operations
      {"marbo", "sp_Encabezado", {"CETITULO"}},
      {"marbo", "sp_Encabezado_Cupon", {"CETITULO"}},
      {"marbo", "sp_CUPONES", {"CETITULO"}},
      {"marbo", "sp_AMORTIZA", {"CETITULO"}},
      {"marbo", "sp_Borra_Todo", {"CETITULO"}},
      {"marbo", "sp_Consec", {"CEMODPEN"}},
      {"marbo", "sp_Denomina", {"CEMODPEN"}},
      // the accounts, their exemptions and adjustments; the register of holders
      {"marbo", "sp_Incluye_Datos_CECUENTA", {"CIMACUEN"}},
      {"marbo", "sp_Modifica_Datos_CECUENTA", {"CIMACUEN"}},
      {"marbo", "sp_AjustaCorreoCuenta", {"CIMACUEN"}},
      // the exemption mark and its exemptions: the exchange's, and the supervision profile's whatever
      // its company (the account's save holds the mark so: CuentasValores.cpp)
      {"marbo", "sp_CUST_incluye_exentos", {"CIMACUEN"}, false, E::kBolsa, {}, kMarcanExentas},
      {"marbo", "sp_CUST_elimina_exentos", {"CIMACUEN"}, false, E::kBolsa, {}, kMarcanExentas},
      {"marbo", "sp_CUST_procesa_ajuste_ctas", {"CIMODCTA"}},
      {"marbo", "sp_ACC_ProceseRepresentante", {"CIMAACCI"}},
      {"marbo", "sp_ACC_RelacionAccionistaCta", {"CIMAACCI"}},
      // the international batches and instructions
      {"custodia", "sp_INT_AnuleLote", {"CIMAVALO"}},
      {"custodia", "sp_INT_AplicaAccionInstru", {"CIMAINST"}, false, E::kBolsa, kNoEnvianInstrucciones},
      {"custodia", "sp_INT_AgregaDetalleCompra", {"CIMAINST"}, false, E::kTodas, kConsultanInstrucciones},
      {"custodia", "sp_INT_AutorizaInstruccion", {"CIMAINST"}, false, E::kTodas, kNoAutorizanInstrucciones},
      {"custodia", "sp_INT_AnulaInstruccion", {"CIMAINST"}, false, E::kTodas, kConsultanInstrucciones},
      // the sale dialog's balances of the operations already drawn on (its own work rows)
      {"custodia", "sp_INT_OperacionesDisponibles", {"CIMAINST"}},
      {"custodia", "INT_INST_CLEARSTREAM_INS", {"Clear"}},
      {"custodia", "sp_INT_AgregueValoresTemporal", {"CIMAVALO"}},
      {"custodia", "sp_INT_AsigneClienteTraspaso", {"CIMATRDI"}},
      // the local market's sales: their operations and titles, the repo positions' sales, the
      // purchases' confirmation (CIMAOPPE opens the first and the last only for these holders)
      {"custodia", "sp_INT_AsignaOperacionAVenta", {"CIPRASVE"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_INT_AsignaTituloAVenta", {"CIPRASVE"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_INT_EliminaOperacionDeVenta", {"CIPRASVE"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_INT_EliminaTituloDeVenta", {"CIPRASVE"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_INT_RegistreVentaPosicion", {"CIPRVEPO"}},
      {"custodia", "sp_INT_ElimineVentaPosicion", {"CIPRVEPO"}},
      {"custodia", "sp_INT_Alta_INT_DENOMINACIONES", {"CIPRASCO"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_EST_PreProcesaVentas", {"CIPRASCO"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_EST_ElimineVentasTemp", {"CIPRASCO"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_INT_ActualiceDenominaciones", {"CIPRASCO"}, false, E::kTodas, kConsultan},
      {"custodia", "sp_EST_TerceroRechaza", {"CIPRASCO"}, false, E::kTodas, kConsultan},
      // the repo in account: its query twin (REPCTACD) hides every step
      {"custodia", "sp_TrasladoRecompraCuenta", {"REPORCTA"}},
      {"custodia", "sp_DevolucionRecompraCuenta", {"REPORCTA"}},
      {"custodia", "sp_RenovarContratos", {"REPORCTA"}},
      {"custodia", "sp_AprobarRecCtaInterfaz", {"REPORCTA"}},
      {"custodia", "sp_RechazarRecCtaInterfaz", {"REPORCTA"}},
      {"custodia", "sp_AprobarDevolRecCtaInterfaz", {"REPORCTA"}},
      {"custodia", "sp_RechazaDevolRepCtaInterfaz", {"REPORCTA"}},
      {"custodia", "sp_CargaAportesValores", {"REPORCTA"}},
      {"custodia", "sp_CargaAportesEfectivo", {"REPORCTA"}},
      {"custodia", "sp_CargaDevolucionesValores", {"REPORCTA"}},
      {"custodia", "sp_CargaDevolucionesEfectivo", {"REPORCTA"}},
      // the repos' guarantees, in both programs
      {"bursatil", "sp_Alta_INSTRUCCIONES", {"REMANGAR"}},
      // the local custody's and the register's other steps
      {"marbo", "sp_Calcula_Saldo", {"CETITULO"}},
      {"marbo", "sp_CUST_fraccionar_macros", {"CEFRAMAC"}},
      {"marbo", "sp_CUST_carga_ajuste_ctas", {"CIMODCTA"}},
      {"marbo", "sp_CreaAccionista", {"CIMADESF"}},
      {"custodia", "sp_MantenimientoCuentas", {"CIMACUEN"}},
  };
  return t;
}

bool TienePaso(servidor::ContextoProc& c, const std::string& base, const std::string& paso) {
  namespace cc = concesiones_cpp;
  const Concesion* k = cc::Busque(ConcesionesPasos(), base, paso);
  return c.sesion().EsAdministrador() || (k && cc::TieneDerecho(c, *k));
}

bool VerifiqueConcesion(servidor::ContextoProc& c) {
  namespace cc = concesiones_cpp;
  if (const Concesion* paso = cc::Busque(ConcesionesPasos(), c.Base(), c.Nombre()))
    return cc::TieneDerecho(c, *paso) || cc::NieguePaso(c, *paso);
  const std::string tabla = TablaDeMantenimiento(c.Base(), c.Nombre());
  if (tabla.empty()) return true;
  if (const Concesion* mantenida = cc::Busque(ConcesionesTablas(), c.Base(), tabla))
    return cc::TieneDerecho(c, *mantenida) || cc::Niegue(c);
  const servidor::MensajeSql m = servidor::MensajeProcedimientoNoExiste(c.llamado_.empty() ? c.Nombre() : c.llamado_);
  c.Mensaje(m.numero, m.severidad, m.texto, m.estado);
  return false;
}

}  // namespace procedimientos
