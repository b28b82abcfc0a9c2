/*
 * Reads, numbers, deletes and denominates pending operations. The reads of an operation and of its
 * denominations add a clause over the alias o and the variable @_lee, so a participant gets no
 * rows of an operation in which it has no part. Denominations arrive one line a call: the call
 * with @ciclo 1 clears the stored set, and after an insert the sum is checked against the
 * operation's face value. A refusal is either a row with a code or a raised message that undoes
 * the writes.
 */
#include "server/procedures/OperacionesPendientes.h"

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {

// Begins with "and", so it must follow a where condition, in a query that calls CEOPENDI o. A null
// @_lee lifts the restriction.
const char* const kPendienteDelLector = " and (@_lee is null or @_lee in (o.pue_ven, o.pue_com, o.nem_emi))";

namespace operaciones_pendientes_cpp {

using servidor::ContextoProc;
using servidor::RegistreProcedimiento;
using servidor::RegistreProcedimientoSql;

std::string Fecha(const char* columna) {
  return std::string("convert(char(8), o.") + columna + ", 112)";
}

// The 33 record columns in table order (dates as YYYYMMDD), then the lock flag.
void OperacionPendiente(ContextoProc& c) {
  DevuelvaLecturaPropia(c, 
      "select o.num_ope, " + Fecha("fec_ope") + ", o.ind_mer, o.nem_emi, o.nem_ins, o.nem_ava, o.tas_fac, "
      "o.precio, o.perio, " + Fecha("fec_ven") + ", " + Fecha("fec_int") + ", " + Fecha("fec_pla") +
      ", o.val_fa, o.sal_pen, o.pue_com, o.suc_com, o.pue_ven, o.suc_ven, o.mon_liq, o.cus_sal, "
      "o.sub_sal, o.gar_rec, o.dia_rec, o.ind_paq, o.des_tit, o.ind_flu, o.ind_amo, o.est_ope, "
      "o.ind_fue, o.ope_ant, o.nem_lug, " + Fecha("fec_emi") + ", o.timestamp, "
      "case when exists (select 1 from CETITULO t where t.num_ope = o.num_ope and t.ind_imp <> '0') "
      "then 1 else 0 end from CEOPENDI o where o.num_ope = @num_ope" + kPendienteDelLector);
}

// The next consecutive of the key, ten digits; a key met for the first time starts at 1.
void Consecutivo(ContextoProc& c) {
  const std::string llave = " where cod_sis = @sistema and cod_fue = @fuente and cod_tip = @tipo";
  auto hay = c.Consulte("select count(*) from CECONSEC" + llave);
  if (!hay.ok) return;
  // Decides between insert and update. @descripcion is stored just for a new key; for a known one
  // it is ignored.
  const bool nueva = hay.Valor(0, 0) == "0";
  if (!c.Ejecute(nueva ? "insert into CECONSEC (cod_sis, cod_fue, cod_tip, des_con, ultimo) "
                         "values (@sistema, @fuente, @tipo, @descripcion, 1)"
                       : "update CECONSEC set ultimo = ultimo + 1" + llave))
    return;
  // Read after the write, so the answer is the number just taken: ultimo 41 becomes 42, and the
  // last ten characters of 000000000042 are 0000000042.
  c.DevuelvaConsulta("select right('0000000000' + convert(varchar, ultimo), 10) from CECONSEC" + llave);
}

// Deletes an operation not yet received, with its denominations and typed rows; audited.
void BajaOperacion(ContextoProc& c) {
  auto estado = c.Consulte("select est_ope from CEOPENDI where num_ope = @num_ope");
  if (!estado.ok) return;
  if (estado.Filas() == 0) {
    c.Mensaje(50000, 16, "La operación pendiente no existe.");
    return;
  }
  const std::string est = estado.Valor(0, 0);
  // The states compare as text, which follows the number while they keep three digits: 002 to 006
  // are refused, 001 and 007 themselves may be deleted.
  if (est > "001" && est < "007") {
    c.Mensaje(50000, 16, "La operación ya está recibida; no se puede eliminar.");
    return;
  }
  // CEOPENDI goes last, after the rows tied to it by num_ope. A failed delete returns at once, so
  // the audit line is written just for a complete deletion.
  for (const char* tabla : {"CETITULO", "CEDETITU", "CEOPEDEN", "CEOPENDI"})
    if (!c.Ejecute(std::string("delete ") + tabla + " where num_ope = @num_ope")) return;
  EscribaBitacora(c, {c.Arg("@sistema").Texto(), c.Arg("@cod_pro").Texto(), c.Arg("@nem_emp").Texto(),
                      c.Arg("@usuario").Texto(), "CEOPENDI,E," + c.Arg("@num_ope").Texto()});
}

// The capture rules of an instrument, in the columns the screen reads by position.
const char* const kDatosInstrumento =
    "select i.nem_ins, i.nom_ins, i.mon_ins, m.des_mon, i.cla_ins, i.tip_ins, i.tip_ven, i.req_ava, "
    "i.ind_flu, i.ind_cap, i.ind_tit, i.ind_pre, i.ind_fec, i.for_puja, i.ava_gar, i.estado, i.req_emi "
    "from CEINSTRU i left join CEMONEDA m on m.cod_mon = i.mon_ins where i.nem_ins = @nem_ins";

// The floating reference in force that day, else the rate of the issue in force that day.
const char* const kTasaPrevia =
    "select top 1 tasa from ("
    " select 1 orden, t.por_tas tasa, t.fec_inc desde from CEINSFLU f, CETASAS t"
    "  where f.nem_emi = @nem_emi and f.nem_ins = @nem_ins and (@perio is null or f.perio = @perio)"
    "  and t.nem_tas = f.nem_tas and t.fec_inc <= convert(datetime, @fecha)"
    " union all"
    " select 2, e.tas_nom, e.fec_emi from CEMISION e"
    "  where e.nem_emi = @nem_emi and e.nem_ins = @nem_ins and e.fec_emi <= convert(datetime, @fecha)"
    "  and (e.fec_ven is null or e.fec_ven >= convert(datetime, @fecha))) r"
    " order by orden, desde desc";

// The stored lines; without any, one row that carries the operation's custody place.
void Denominaciones(ContextoProc& c) {
  // Must run before the queries below, which use the @_lee it sets.
  FijeLecturaPropia(c);
  // The right to read is asked of the operation itself, so the lines of one the caller has no part
  // in count as zero.
  const std::string propia = std::string(" and exists (select 1 from CEOPENDI o where o.num_ope = @num_ope") + kPendienteDelLector + ")";
  auto hay = c.Consulte("select count(*) from CEOPEDEN where num_ope = @num_ope" + propia);
  if (!hay.ok) return;
  if (hay.Valor(0, 0) != "0") {
    c.DevuelvaConsulta("select can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent, ind_exe, ind_exi "
                       "from CEOPEDEN where num_ope = @num_ope" + propia + " order by con_ope");
    return;
  }
  // The typed nulls keep the eight columns of the other answer, with nem_lug in the place of
  // cus_ent. The reader's clause is repeated, so an operation the caller may not read gives no row
  // here either.
  c.DevuelvaConsulta(std::string("select convert(varchar, null), convert(varchar, null), convert(char(3), null), "
                                 "convert(char(3), null), o.nem_lug, convert(char(5), null), convert(char(1), null), "
                                 "convert(char(1), null) from CEOPENDI o where o.num_ope = @num_ope") + kPendienteDelLector);
}

// One line of the set: refused with a code row, else stored; the first line clears the set.
void Denomine(ContextoProc& c) {
  // The codes are 0 for no active custody with ind_cus 'S', 1 for a missing date where the custody
  // limits the term, 2 for a date outside it and 3 for a line already stored.
  auto rechace = [&c](const char* codigo) { c.Devuelva({"codigo"}, {{codigo}}); };
  auto custodia = c.Consulte(
      "select dia_min, dia_max from CECUSTOD where nem_cus = @vec_cus and sub_cus = @vec_sub "
      "and ind_cus = 'S' and estado = 'A'");
  if (!custodia.ok) return;
  if (custodia.Filas() == 0) return rechace("0");
  // With both limits null the term is not checked and @fecha may be null.
  if (!custodia.EsNulo(0, 0) || !custodia.EsNulo(0, 1)) {
    if (c.Arg("@fecha").EsNulo()) return rechace("1");
    // With dia_min 30, a date 20 days from today is refused and one 30 days away passes. A null
    // dia_min counts as 0, so a date before today is refused even when just dia_max is set.
    auto fuera = c.Consulte(
        "select count(*) from CECUSTOD where nem_cus = @vec_cus and sub_cus = @vec_sub and "
        "(datediff(day, getdate(), convert(datetime, @fecha)) < isnull(dia_min, 0) or "
        "(dia_max is not null and datediff(day, getdate(), convert(datetime, @fecha)) > dia_max))");
    if (!fuera.ok) return;
    if (fuera.Valor(0, 0) != "0") return rechace("2");
  }
  if (c.Arg("@vec_can").Entero() < 1)
    return c.Mensaje(50000, 16, "La cantidad de títulos de la denominación debe ser mayor que cero.");
  if (!ArgumentoMontoValido(c, "@vec_val")) return;
  // The old set goes before the search for an equal line, else sending the same set again would be
  // refused as a duplicate. The checks above come first, so a code answered there leaves the
  // stored set as it was.
  if (c.Arg("@ciclo").Entero() == 1 && !c.Ejecute("delete CEOPEDEN where num_ope = @num_ope")) return;
  // Lines are equal when face value, custody and account agree. The quantity is not compared, so
  // more titles of the same kind belong in one line's @vec_can.
  auto igual = c.Consulte(
      "select count(*) from CEOPEDEN where num_ope = @num_ope and val_fa = convert(numeric(18,2), @vec_val) "
      "and cus_ent = @vec_cus and sub_ent = @vec_sub and cod_cta = @vec_cta and cod_sub = @vec_sta");
  if (!igual.ok) return;
  if (igual.Valor(0, 0) != "0") return rechace("3");
  // The sum must include the new line, hence the insert first: 10 titles of 100.00 count as
  // 1000.00. A set still being sent may stay below the operation's val_fa; the line that takes it
  // above raises a message, which undoes the insert.
  c.Ejecute(
      "insert into CEOPEDEN (num_ope, con_ope, can_tit, val_fa, tit_dig, ind_exe, ind_exi, cus_ent, "
      "sub_ent, cod_cta, cod_sub) values (@num_ope, convert(int, @vec_con), convert(int, @vec_can), "
      "convert(numeric(18,2), @vec_val), convert(int, @tit_dig), @vec_exe, @vec_exi, @vec_cus, @vec_sub, "
      "@vec_cta, @vec_sta)") &&
      TotalDentroDe(c, "select isnull(sum(convert(numeric(18,2), can_tit * val_fa)), 0) from CEOPEDEN where "
                       "num_ope = @num_ope",
                    "select val_fa from CEOPENDI where num_ope = @num_ope", "el facial de la operación");
}

}  // namespace operaciones_pendientes_cpp

void RegistreOperacionesPendientes() {
  // the seller's, the buyer's and their branches' codes written as the books keep them
  for (const char* nombre : {"sp_Alta_CEOPENDI", "sp_Cambio_CEOPENDI"})
    FijeReglaMantenimiento("marbo", nombre, [](servidor::ContextoProc& c, const GrabeGenerico& grabe) {
      // Just the codes the caller sent are rewritten; one left out is not touched.
      std::vector<std::string> enviados;
      for (const char* n : {"@pue_com", "@suc_com", "@pue_ven", "@suc_ven"})
        if (ArgumentoEnviado(c, n)) enviados.push_back(n);
      LeaCodigos(c, enviados);
      grabe();
    });
  operaciones_pendientes_cpp::RegistreProcedimiento("marbo", "sp_CUST_operaciones_pendientes", Opcionales({"@num_ope"}), operaciones_pendientes_cpp::OperacionPendiente);
  operaciones_pendientes_cpp::RegistreProcedimiento("marbo", "sp_Consec", Opcionales({"@sistema", "@fuente", "@tipo", "@descripcion"}),
                        operaciones_pendientes_cpp::Consecutivo);
  // Registered under the maintenance name, it stands in for the generic delete, so that the state
  // is checked and the dependent rows go too.
  operaciones_pendientes_cpp::RegistreProcedimiento("marbo", "sp_Baja_CEOPENDI",
                        Opcionales({"@num_ope", "@sistema", "@cod_pro", "@nem_emp", "@usuario"}), operaciones_pendientes_cpp::BajaOperacion);
  operaciones_pendientes_cpp::RegistreProcedimientoSql("marbo", "sp_CUST_datos_instrumentos", Opcionales({"@nem_ins"}), operaciones_pendientes_cpp::kDatosInstrumento);
  operaciones_pendientes_cpp::RegistreProcedimientoSql("marbo", "sp_CUST_tasa_previa",
                           Opcionales({"@nem_emi", "@nem_ins", "@perio", "@fecha", "@nem_ava"}), operaciones_pendientes_cpp::kTasaPrevia);
  operaciones_pendientes_cpp::RegistreProcedimiento("marbo", "sp_CUST_denomin_op_pendientes", Opcionales({"@num_ope"}), operaciones_pendientes_cpp::Denominaciones);
  operaciones_pendientes_cpp::RegistreProcedimiento("marbo", "sp_Denomina",
                        Opcionales({"@num_ope", "@vec_con", "@vec_can", "@vec_val", "@tit_dig", "@vec_cus",
                                    "@vec_sub", "@vec_cta", "@vec_sta", "@vec_exe", "@vec_exi", "@cuantos",
                                    "@argt", "@usuario", "@fecha", "@ciclo"}),
                        operaciones_pendientes_cpp::Denomine);
}

}  // namespace procedimientos
