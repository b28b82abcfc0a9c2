// The procedures of account adjustments (see AjustesCuentas.h). A load refused raises a server
// message before writing anything; the processing answers 0, or 1 when a row failed.
#include "server/procedures/AjustesCuentas.h"

#include <mutex>
#include <string>
#include <vector>

#include "foundation/DigitoVerificador.h"
#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace ajustes_cuentas_cpp {

using servidor::ContextoProc;

// Rejections of a load go out as a server message with this severity and number, not as a result
// row.
constexpr int kSeveridad = 16;
constexpr long kNumeroRechazo = 50000;

// The rows of today's latest load still pending.
const std::string kPendientesHoy =
    " where nem_dep = @nem_dep and nem_suc = @nem_suc and ultima = 'S' and estadoLeg = 'PEND' "
    "and fechaReg between convert(char(8), getdate(), 112) + ' 00:00:00' and convert(char(8), getdate(), 112) + "
    "' 23:59:59'";

// Why a line cannot be loaded, or empty.
std::string MotivoCarga(ContextoProc& c) {
  const std::string depositante = SinBlancos(TextoArgumento(c, "@nem_dep")) + "-" + SinBlancos(TextoArgumento(c, "@nem_suc"));
  auto r = c.Consulte("select entidad from CEDEPOSI where nem_dep = @nem_dep and nem_suc = @nem_suc and estado = 'A'");
  // A failed query and a depositant with no active row give the same refusal. The entity code
  // fetched here is needed by the account check that follows.
  if (!r.ok || r.Filas() == 0) return "El depositante " + depositante + " no existe o no está activo";
  const std::string cuenta = TextoArgumento(c, "@cuenta");
  // The length test comes first so that the substr calls here and below stay within the text.
  // Characters 3 to 5 must be the depositant's entity code: with entity 123, an account beginning
  // 00123 passes and one beginning 00124 is refused.
  if (cuenta.size() != 15 || !SoloDigitos(cuenta) || cuenta.substr(2, 3) != SinBlancos(r.Valor(0, 0)))
    return "La cuenta " + cuenta + " no corresponde al depositante " + depositante;
  // The first 14 digits are completed again with their check digit and the whole number compared,
  // so a wrong fifteenth digit is what fails here.
  if (cuenta != DigitoVerificador::CuentaCompleta(cuenta.substr(0, 14)))
    return "El dígito verificador de la cuenta " + cuenta + " es incorrecto";
  return {};
}

void CargueAjuste(ContextoProc& c) {
  const std::string motivo = MotivoCarga(c);
  if (!motivo.empty()) return c.Mensaje(kNumeroRechazo, kSeveridad, motivo);
  // The flag 'S', the state PEND and the current time are what kPendientesHoy looks for. A row
  // loaded at 23:50 and not processed before midnight is no longer picked up, because the
  // processing takes the rows of its own day.
  c.Ejecute(
      "insert into AJUSTES_CUENTAS (nem_dep, nem_suc, cuenta, tip_per, num_ced, descripcion, residente, extranjero, "
      "estadoLeg, estadoVQ, detalleLeg, detalleVQ, ultima, fechaReg) values (@nem_dep, @nem_suc, @cuenta, @tip_per, "
      "@num_ced, @descripcion, convert(char(1), @residente), convert(char(1), @extranjero), 'PEND', 'PEND', null, "
      "null, 'S', getdate())");
}

// One pending row as trimmed text. The fields stand in the order of the select in ProceseAjustes,
// which fills them by position, so both must change together.
struct Ajuste {
  std::string cuenta, tipo, cedula, descripcion, residente, extranjero;
};

// The account in the depository's table: "OK" or why not.
std::string ApliqueLegados(ContextoProc& c, const Ajuste& a) {
  const std::string llave = " where nem_dep = @nem_dep and nem_suc = @nem_suc and cuenta = " + LiteralSql(a.cuenta);
  // The account is counted first because an update that matches no row is not an error in SQL, and
  // the missing account needs its own reason.
  auto r = c.Consulte("select count(*) from CECUENTA" + llave);
  if (!r.ok || r.Valor(0, 0) == "0") return "La cuenta " + a.cuenta + " no existe en el depositante";
  // The two flags are written as bare numbers: the text "1" gives 1 and whatever else the row
  // holds gives 0.
  if (!c.Ejecute("update CECUENTA set tip_per = " + LiteralSql(a.tipo) + ", num_ced = " + LiteralSql(a.cedula) +
                 ", des_cta = " + LiteralSql(a.descripcion) + ", residente = " + (a.residente == "1" ? "1" : "0") +
                 ", extranjero = " + (a.extranjero == "1" ? "1" : "0") + ", fec_mod = getdate()" + llave))
    return "No se pudo actualizar la cuenta " + a.cuenta;
  return "OK";
}

// The account in the central registry's stand-in: "OK" or why not.
std::string ApliqueRegistro(ContextoProc& c, const Ajuste& a, bool existe) {
  // The closed state is tested before the account, so while the registry is closed the detail is
  // "sistema cerrado" even for an account the depositant does not have.
  auto cerrado = c.Consulte("select count(*) from custodia..REGISTRO_ESTADO where cerrado = 1");
  if (cerrado.ok && cerrado.Valor(0, 0) != "0") return "sistema cerrado";
  if (!existe) return "La cuenta " + a.cuenta + " no existe en el depositante";
  // The registry keys an account by its first 14 digits and keeps the fifteenth in a column apart:
  // 001230004567891 is stored as 00123000456789 with digit 1.
  const std::string base = a.cuenta.substr(0, 14);
  // Deleting before inserting replaces the earlier entry, so applying an account twice leaves one
  // row instead of two.
  if (!c.Ejecute("delete custodia..REGISTRO_CUENTAS where cuenta = " + LiteralSql(base)) ||
      !c.Ejecute("insert into custodia..REGISTRO_CUENTAS (cuenta, digito, tip_per, cedula, nombre, custodio, accion, "
                 "exento, extranjero, domiciliado, usuario, fec_mod) values (" + LiteralSql(base) + ", " +
                 LiteralSql(a.cuenta.substr(14, 1)) + ", " + LiteralSql(a.tipo) + ", " + LiteralSql(a.cedula) + ", " +
                 LiteralSql(a.descripcion) + ", " + LiteralSql(a.cuenta.substr(2, 3)) + ", 'A', '0', " +
                 LiteralSql(a.extranjero) + ", " + LiteralSql(a.residente) + ", @usuario, getdate())"))
    return "No se pudo registrar la cuenta " + a.cuenta;
  return "OK";
}

std::string Estado(const std::string& detalle) { return detalle == "OK" ? "OK" : "ERR"; }

// Applies the pending rows one by one to both destinations and records both outcomes in the row. A
// row that fails does not stop those after it; it turns the final answer to 1.
void ProceseAjustes(ContextoProc& c) {
  auto r = c.Consulte("select cuenta, tip_per, num_ced, descripcion, residente, extranjero from AJUSTES_CUENTAS" + kPendientesHoy);
  // A failed read already counts as a failure, whereas a read with no pending rows answers 0.
  bool fallo = !r.ok;
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f) {
    const Ajuste a{SinBlancos(r.Valor(f, 0)), SinBlancos(r.Valor(f, 1)), SinBlancos(r.Valor(f, 2)),
                   SinBlancos(r.Valor(f, 3)), SinBlancos(r.Valor(f, 4)), SinBlancos(r.Valor(f, 5))};
    const std::string legados = ApliqueLegados(c, a);
    // The registry step runs even when the first one failed, so that estadoVQ and detalleVQ get
    // their own outcome; the flag keeps it from registering an account that was not updated.
    const std::string registro = ApliqueRegistro(c, a, legados == "OK");
    fallo = fallo || legados != "OK" || registro != "OK";
    // Writing estadoLeg takes the row out of PEND, with success or with error, so a later run does
    // not apply it again. A row in error has to be loaded anew.
    c.Ejecute("update AJUSTES_CUENTAS set estadoLeg = " + LiteralSql(Estado(legados)) + ", detalleLeg = " +
              LiteralSql(legados) + ", estadoVQ = " + LiteralSql(Estado(registro)) + ", detalleVQ = " + LiteralSql(registro) +
              kPendientesHoy + " and cuenta = " + LiteralSql(a.cuenta));
  }
  EscribaBitacora(c, {TextoArgumento(c, "@sistema"), TextoArgumento(c, "@cod_pro"), TextoArgumento(c, "@nem_emp"), TextoArgumento(c, "@usuario"),
                      "Proceso de ajustes a cuentas de " + SinBlancos(TextoArgumento(c, "@nem_dep")) + "-" +
                          SinBlancos(TextoArgumento(c, "@nem_suc")) + (fallo ? " con errores" : "")});
  c.Devuelva({"resultado"}, {{fallo ? "1" : "0"}});
}

std::string SiNo(const std::string& v) { return SinBlancos(v) == "0" || SinBlancos(v).empty() ? "No" : "Si"; }

// The ten fields of the adjustment file.
void ExtraigaCuentas(ContextoProc& c) {
  // A zero @origen lists the active accounts; another number lists the rows in error of the latest
  // load.
  const bool errores = c.Arg("@origen").Entero(0) != 0;
  // Both selects must give the same ten columns in the same order. The load keeps no separate
  // codes, so they are cut from the account, counting from 1: 001230004567891 gives 456
  // (characters 9 to 11) and 789 (12 to 14).
  auto r = c.Consulte(
      errores ? "select nem_dep, nem_suc, substring(cuenta, 9, 3), substring(cuenta, 12, 3), cuenta, tip_per, num_ced, "
                "residente, extranjero, descripcion from AJUSTES_CUENTAS where nem_dep = @nem_dep and nem_suc = "
                "@nem_suc and ultima = 'S' and (estadoLeg = 'ERR' or estadoVQ = 'ERR') order by cuenta"
              : "select nem_dep, nem_suc, cod_cta, cod_sub, cuenta, tip_per, num_ced, residente, extranjero, des_cta "
                "from CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and estado = 'A' order by cuenta");
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f) {
    std::vector<std::string> fila;
    // Positions 7 and 8, counted from 0, are residente and extranjero, which the file carries as
    // Si or No.
    for (int k = 0; k < 10; ++k) fila.push_back(k == 7 || k == 8 ? SiNo(r.Valor(f, k)) : SinBlancos(r.Valor(f, k)));
    filas.push_back(std::move(fila));
  }
  c.Devuelva({"nem_dep", "nem_suc", "cod_cta", "cod_sub", "cuenta", "tip_per", "num_ced", "residente", "extranjero",
              "descripcion"},
             std::move(filas));
}

}  // namespace ajustes_cuentas_cpp

void RegistreAjustesCuentas() {
  static std::once_flag una;
  // The flag makes a repeated call harmless: the three procedures are registered a single time per
  // process.
  std::call_once(una, [] {
    namespace k = ajustes_cuentas_cpp;
    using servidor::RegistreProcedimiento;
    RegistreProcedimiento("marbo", "sp_CUST_carga_ajuste_ctas",
                          Opcionales({"@nem_dep", "@nem_suc", "@cod_cta", "@cod_sub", "@tip_per", "@num_ced",
                                      "@descripcion", "@cuenta", "@residente", "@extranjero", "@sistema", "@cod_pro",
                                      "@nem_emp", "@usuario"}),
                          k::CargueAjuste);
    RegistreProcedimiento("marbo", "sp_CUST_procesa_ajuste_ctas",
                          Opcionales({"@nem_dep", "@nem_suc", "@sistema", "@cod_pro", "@nem_emp", "@usuario"}),
                          k::ProceseAjustes);
    RegistreProcedimiento("marbo", "sp_CUST_extrae_cuentas_entidad", Opcionales({"@nem_dep", "@nem_suc", "@origen"}),
                          k::ExtraigaCuentas);
  });
}

}  // namespace procedimientos
