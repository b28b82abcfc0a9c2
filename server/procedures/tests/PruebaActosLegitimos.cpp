// Rightful acts on the demo data, each once refused by a rule or a procedure that compared too
// narrowly: each is accepted now and writes what it should, the books' figures moved as the act
// moves them. Beside them, references at the wrong level refused with the rows as they were,
// each beside the rightful reference accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_actos_legitimos_cpp {

const char* const kAdministrador = "sa";

// One request: who sends it (kAdministrador: the server's administrator), in which database.
struct Paso {
  std::string login, base, sql;
};

// ALDEB's direct transfer of one operation to BOREA: marked whole and presented by CORREDOR, or
// carried out by BOREA's CORRBORE.
std::string Directo(const std::string& operacion, const std::string& fecha, const std::string& estado) {
  const bool presenta = estado == "300";
  return std::string(presenta ? "exec marbo..sp_CUST_marca_todo @num_ope = '" + operacion + "', @fec_ope = '" + fecha +
                                    "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'CORREDOR'"
                              : "") +
         " exec marbo..sp_CUST_trd_traspaso @usuario = '" + (presenta ? "CORREDOR" : "CORRBORE") +
         "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = '" + (presenta ? "ALDEB" : "BOREA") +
         "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '" + operacion + "', @fec_ope = '" + fecha +
         "', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, "
         "@nem_ins = '', @cod_est = '" + estado + "', @ope_bol = null, @fec_bol = null, @observa = 'CESION', "
         "@IdMotivo = 02";
}
// The transfer's state and the face BOREA holds of the operations it received from ALDEB.
std::string Traspaso(const std::string& operacion) {
  return "select isnull((select rtrim(cod_est) from marbo..CETRADIR where num_ope = '" + operacion + "'), '-') + '|' + "
         "convert(varchar, (select isnull(sum(d.val_fa), 0) from marbo..CEMADETA d join marbo..CEMAENCA e on "
         "e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where e.nem_dep = 'BOREA' and e.pue_com = 'ALDEB'))";
}

// An annotation's header changed by CORREDOR (ALDEB) as the annulment screen sends it: the row as
// stored, its state changed.
std::string Anotacion(int anotacion, const std::string& tipo, const std::string& fecha, const std::string& comentario,
                      const std::string& estado) {
  return "exec custodia..sp_cambio_INT_ANOTACION @anotacion = " + std::to_string(anotacion) + ", @tipo_anotacion = '" +
         tipo + "', @fecha = '" + fecha + "', @dep_anota = 'ALDEB', @suc_anota = 'ALDEB', @nem_dep = 'ALDEB', "
         "@nem_suc = 'ALDEB', @comentario = '" + comentario + "', @estado = '" + estado + "', @timestamp = 0x0, "
         "@sistema = 'VORTA', @cod_pro = 'CIMAANOT', @nem_emp = 'ALDEB', @usuario = 'CORREDOR', "
         "@datos_antes = null, @datos_despues = 'prueba'";
}
// The state of the annotation and what the positions it annotated hold annotated, summed.
std::string Anotada(int anotacion) {
  const std::string n = std::to_string(anotacion);
  return "select (select estado from INT_ANOTACION where anotacion = " + n + ") + '|' + convert(varchar, (select "
         "sum(p.facial_anotado) from INT_CUSTODIA p where exists (select 1 from INT_ANOTACION_CUSTODIA a where "
         "a.anotacion = " + n + " and a.operacion = p.operacion)))";
}

// DEPAL's own pledge, annotation 4, on its position 202600001203 (account 000-187), lifted by the
// exchange (the only one whose annotations screen deletes a line).
const char* const kLiberacion =
    "exec custodia..sp_baja_INT_ANOTACION_CUSTODIA @anotacion = 4, @operacion = '202600001203', @cod_custodio = 2, "
    "@num_cuenta = 'NY55001', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', @cod_cta = '000', "
    "@cod_sub = '187'";
const char* const kPosicion1203 =
    "select convert(varchar, facial_anotado) + '|' + convert(varchar, (select count(*) from INT_ANOTACION_CUSTODIA "
    "where anotacion = 4)) from INT_CUSTODIA where operacion = '202600001203'";
std::string EstadoCuenta(const char* depositante, const char* cuenta, const char* estado) {
  return std::string("update marbo..CECUENTA set estado = '") + estado + "' where nem_dep = '" + depositante +
         "' and cod_cta + cod_sub = '" + cuenta + "'";
}

// ALDEB's rejection of BOREA's delivery 202601207601, as the acceptance screen sends it.
const char* const kRechazo =
    " exec marbo..sp_CUST_RechazarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
    "@empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = '002'";
const char* const kEntrega7601 =
    "select o.pue_com + o.suc_com + o.est_ope + '|' + (select min(est_tit) + max(est_tit) from marbo..CETITULO t "
    "where t.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '202601207601'";

struct Caso {
  const char* nombre;
  std::vector<Paso> antes;  // what leads to the act, each answered without error
  Paso acto;
  std::string respuesta;    // its answer: rows, or "-" when none
  std::string figuras;      // a select on custodia of the figures it moves
  std::string antesDelActo, despues;
};

// ALDEB's 202601207705 presented to BOREA and carried out with no account chosen, BOREA's main
// account 000-000 in the state `estado`.
Caso EfectuadoEnLaPrincipal(const char* nombre, const char* estado) {
  return {nombre,
          {{kAdministrador, "marbo", EstadoCuenta("BOREA", "000000", estado)},
           {"CORREDOR", "marbo", Directo("202601207705", "20260118", "300")}},
          {"CORRBORE", "marbo", Directo("202601207705", "20260118", "305")},
          "0",
          Traspaso("202601207705"),
          "300|0.00",
          "310|20000.00"};
}

class ActosLegitimos : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
  servidor::SalidaLote Corra(const Paso& p) {
    return p.login == kAdministrador ? Ejecute(p.base, p.sql) : EjecuteComo(p.login, p.base, p.sql);
  }
  void Revise(const Caso& k) {
    SCOPED_TRACE(k.nombre);
    CarpetaNueva();
    const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
    for (const Paso& p : k.antes) {
      const servidor::SalidaLote out = Corra(p);
      ASSERT_EQ(Errores(out), "") << p.sql;
      ASSERT_NE(TextoFilas(out.Resultado()).substr(0, 2), "1|") << p.sql;  // a procedure's own refusal
    }
    EXPECT_EQ(Fila("custodia", k.figuras), k.antesDelActo);
    EXPECT_EQ(FilasOMensaje(k.acto.login, k.acto.base, k.acto.sql), k.respuesta);
    EXPECT_EQ(Fila("custodia", k.figuras), k.despues);
  }
};

TEST_F(ActosLegitimos, CadaActoDebidoSeAcepta) {
  const std::vector<Caso> casos = {
      // an operation without issuer or instrument (six in the demo, 12,060,000.00) is carried out
      {"a transfer of an operation with no issuer or instrument",
       {{"CORREDOR", "marbo", Directo("202509000000", "20250310", "300")}},
       {"CORRBORE", "marbo", Directo("202509000000", "20250310", "305")},
       "0",
       Traspaso("202509000000"),
       "300|0.00",
       "310|3000000.00"},
      // the receiver's main account takes what he chooses no account for: pending, it still names him
      {"a presentation to a receiver whose main account is pending",
       {{kAdministrador, "marbo", EstadoCuenta("BOREA", "000000", "P")}},
       {"CORREDOR", "marbo", Directo("202601207705", "20260118", "300")},
       "0",
       Traspaso("202601207705"),
       "-|0.00",
       "300|0.00"},
      // and carried out there, pending or suspended: a title with no account chosen lands in it
      EfectuadoEnLaPrincipal("a carrying out into a receiver's main account that is pending", "P"),
      EfectuadoEnLaPrincipal("a carrying out into a receiver's main account that is suspended", "S"),
      // a buyer stored in small letters is the company its code names
      {"a buyer typed in small letters rejects the delivery",
       {{kAdministrador, "marbo",
         "update marbo..CEOPENDI set pue_com = 'aldeb', suc_com = 'aldeb' where num_ope = '202601207601'"}},
       {"CORREDOR", "marbo", kRechazo},
       "0|",
       kEntrega7601,
       "aldebaldeb011|011011",
       "aldebaldeb000|000000"},
      // a pledge is lifted whatever the state its account stands in now (by the depository, whose
      // screen alone deletes an annotation's line)
      {"a pledge lifted on a suspended account",
       {{kAdministrador, "marbo", EstadoCuenta("DEPAL", "000187", "S")}},
       {"OPERADOR", "custodia", kLiberacion},
       "0|Registro eliminado",
       kPosicion1203,
       "25000.00|1",
       "10000.00|0"},
      {"a pledge lifted on a pending account",
       {{kAdministrador, "marbo", EstadoCuenta("DEPAL", "000187", "P")}},
       {"OPERADOR", "custodia", kLiberacion},
       "0|Registro eliminado",
       kPosicion1203,
       "25000.00|1",
       "10000.00|0"},
      // a state with the trailing blank of its char column is the same state
      {"an annotation annulled as 'N '", {}, {"CORREDOR", "custodia", Anotacion(1, "GAR", "20261104", "GARANTIA DE LINEA DE CREDITO", "N ")},
       "0|Registro modificado", Anotada(1), "I|5050000.00", "N|0.00"},
      // an annotation stands under the type it was made with, enabled since or not
      {"an annotation of a type no longer enabled for its annotator annulled", {},
       {"CORREDOR", "custodia", Anotacion(2, "EMB", "20260925", "ORDEN JUDICIAL 2026-114", "N")}, "0|Registro modificado", Anotada(2), "I|30000.00",
       "N|0.00"},
  };
  for (const Caso& k : casos) Revise(k);
}

// A reference at the wrong level, refused with the rows as they were, beside the rightful one.
struct Referencia {
  const char* nombre;
  std::vector<Paso> antes;
  Paso rehusado;
  std::string mensaje;  // "!" and the refusal
  std::string figuras;  // a select on custodia of what it would move
  std::string comoEstaban;
  Paso legitimo;
  std::string respuesta, despues;
};

// BOREA's operation 202509000200 (without issuer) presented to ALDEB's branch NORTE.
const std::string kANorte =
    "exec marbo..sp_CUST_marca_todo @num_ope = '202509000200', @fec_ope = '20250510', @nem_dep = 'BOREA', "
    "@nem_suc = 'BOREA', @usuario = 'CORRBORE' exec marbo..sp_CUST_trd_traspaso @usuario = 'CORRBORE', "
    "@sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'BOREA', @nem_dep = 'BOREA', @nem_suc = 'BOREA', "
    "@num_ope = '202509000200', @fec_ope = '20250510', @dep_com = 'ALDEB', @suc_com = 'NORTE', @macro_marbo = 0, "
    "@monto_macro_sale = 0.0, @cupon = 0, @nem_ins = '', @cod_est = '300', @ope_bol = null, @fec_bol = null, "
    "@observa = 'CESION', @IdMotivo = 02";
std::string CuentaElegida(const char* cuenta, const char* subcuenta) {
  return std::string("update marbo..CEDETTRA set cod_cta = '") + cuenta + "', cod_sub = '" + subcuenta +
         "' where num_ope = '202509000200'";
}
// ALDEB's branch NORTE (no main account 000-000 of its own) carrying the presentation out.
const std::string kEfectuadoEnNorte =
    " exec marbo..sp_CUST_trd_traspaso @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
    "@empresa = 'ALDEB', @nem_dep = 'BOREA', @nem_suc = 'BOREA', @num_ope = '202509000200', @fec_ope = '20250510', "
    "@dep_com = 'ALDEB', @suc_com = 'NORTE', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = '', "
    "@cod_est = '305', @ope_bol = null, @fec_bol = null, @observa = ''";
// The transfer's state and the accounts of ALDEB/NORTE's holdings, with their count and face.
std::string TenenciasNorte(const std::string& operacion) {
  return "select (select max(cod_est) from marbo..CETRADIR where num_ope = '" + operacion + "') + '|' + (select "
         "convert(varchar, count(*)) + '|' + isnull(min(d.cod_cta + d.cod_sub), '-') + '|' + isnull(max(d.cod_cta + "
         "d.cod_sub), '-') + '|' + convert(varchar, isnull(sum(d.val_fa), 0)) from marbo..CEMADETA d join "
         "marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where e.nem_dep = 'ALDEB' and "
         "e.nem_suc = 'NORTE')";
}
// ALDEB's 30,000.00 of 202601207805 presented by ISIN from its branch ALDEB to its branch NORTE
// ('300'), and carried out there ('305').
std::string PorIsinANorte(const char* procedimiento, const char* estado) {
  return std::string(" exec marbo..") + procedimiento + " @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = "
         "'CETRAISI', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'ALDEB', @suc_com = "
         "'NORTE', @cod_est = '" + estado + "', @hilera1 = '2026012078052026011500000078050100100000000000003000"
         "0.00', @cuantos = '001', @observa = 'POR ISIN'" + (std::string(estado) == "300" ? ", @IdMotivo = 01" : "");
}
std::string CuentaElegidaPorIsin(const char* cuenta, const char* subcuenta) {
  return std::string("update marbo..CEDETTRA set cod_cta = '") + cuenta + "', cod_sub = '" + subcuenta +
         "' where num_ope = '202601207805'";
}
// BOREA's pending sale 202601200200 (to ALDEB's branch NORTE) given another buyer.
std::string Comprador(const char* puesto, const char* sucursal) {
  return std::string("exec marbo..sp_Cambio_CEOPENDI @num_ope = '202601200200', @pue_com = '") + puesto +
         "', @suc_com = '" + sucursal + "'";
}
// A holder of the register as BOREA's registry screen adds it.
std::string Tenedor(const char* tipo, const char* numero) {
  return std::string("exec marbo..sp_Alta_CACCIONI @tip_per = '") + tipo + "', @num_ced = '" + numero +
         "', @apellido1 = 'NUEVO', @nom_acc = 'NUEVO', @dir_acc = 'CENTRO', @cod_pai = 'KT'";
}
// ALDEB's guarantee of 200,000.00 of KTMHAC010373 on operation 0002612000, its consecutive given.
std::string Garantia(const char* consecutivo) {
  return std::string(
             " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', 'TP', "
             "'G270121', 200000.00, 200000.00, -28800.00, 'PENDIENTE', 'CORREDOR', '0002612000', ") +
         consecutivo +
         ", 'VALORES', 037, 040, 048, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'GERENTEP', '021010000000004'";
}
const char* const kGarantias =
    "select convert(varchar, (select count(*) from bursatil..MSGAROPE where num_ope = '0002612000')) + '|' + "
    "convert(varchar, (select count(*) from bursatil..TRASAPOR where num_ope = '0002612000'))";

// The trust's approval of outside contribution 1002 (entry 110), its SAC number an expression.
std::string AprobacionSac(const char* numero) {
  return std::string("declare @sac varchar(20) select @sac = ") + numero +
         " exec custodia..sp_AprobarRecCtaInterfaz @usuario = 'APROBADO', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'RUZAD', @IdReporto = 110, @IdDetalle = 1002, @montoTraspasoAct = 0.00, "
         "@CentroAnotacionTraspaso = 'EUROC', @CentroAnotacionLocal = 'DOREZ', @IdTraspasoSAC = @sac";
}
const char* const kAporte1002 =
    "select Estado + '|' + isnull(IdTraspaso, '-') from DETREPORTOSCUENTA where IdDetalle = 1002";
const char* const kSinNumeroSac = "!El aporte 110/1002 se aprueba con su número de traspaso de SAC: no se grabó nada.";

TEST_F(ActosLegitimos, CadaReferenciaNombraLaFilaDeSuNivel) {
  const std::vector<Referencia> casos = {
      {"a transfer to a branch landing in another branch's account",
       {{"CORRBORE", "marbo", kANorte}},
       {"CORREDOR", "marbo", CuentaElegida("000", "112")},
       "!El título 202509000200 000000800020 no va a una cuenta activa de quien lo recibe: no se grabó nada.",
       "select cod_cta + cod_sub from marbo..CEDETTRA where num_ope = '202509000200'",
       "000000",
       {"CORREDOR", "marbo", CuentaElegida("050", "104")},
       "-",
       "050104"},
      {"a carrying out with no account chosen to a branch without its main account",
       {{"CORRBORE", "marbo", kANorte}},
       {"CORREDOR", "marbo", kEfectuadoEnNorte},
       "!La sucursal NORTE de ALDEB no tiene cuenta principal (000-000): escoja la cuenta de cada título de la "
       "operación 202509000200 antes de realizar el traspaso; no se grabó nada.",
       TenenciasNorte("202509000200"),
       "300|12|050104|050479|6406846.66",
       {"CORREDOR", "marbo", CuentaElegida("050", "104") + kEfectuadoEnNorte},
       "0",
       "310|15|050104|050479|9406846.66"},
      {"a carrying out by ISIN with no account chosen to a branch without its main account",
       {{"CORREDOR", "marbo", PorIsinANorte("sp_CUST_tri_traspaso", "300")}},
       {"CORREDOR", "marbo", PorIsinANorte("sp_CUST_tri_efectuar_traspaso", "305")},
       "!La sucursal NORTE de ALDEB no tiene cuenta principal (000-000): escoja la cuenta de cada título de la "
       "operación 202601207805 antes de realizar el traspaso; no se grabó nada.",
       TenenciasNorte("202601207805"),
       "300|12|050104|050479|6406846.66",
       {"CORREDOR", "marbo", CuentaElegidaPorIsin("050", "104") + PorIsinANorte("sp_CUST_tri_efectuar_traspaso", "305")},
       "0",
       "310|13|050104|050479|6436846.66"},
      {"a pending operation's buyer that does not exist",
       {},
       {"CORRBORE", "marbo", Comprador("ZZZZZ", "ZZZZZ")},
       "!La operación 202601200200 no nombra un comprador y una sucursal que existan: no se grabó nada.",
       "select pue_com + suc_com from marbo..CEOPENDI where num_ope = '202601200200'",
       "ALDEBNORTE",
       {"CORRBORE", "marbo", Comprador("depal", " Depal ")},
       "0|Registro modificado",
       "DEPALDEPAL"},
      {"a holder of a person type out of use",
       {},
       {"CORRBORE", "marbo", Tenedor("090", "3101777777")},
       "!El tenedor 090 3101777777 lleva un tipo de identificación que no existe o que no se usa, o un número que no "
       "es de ese tipo: no se grabó nada.",
       "select count(*) from marbo..CACCIONI",
       "70",
       {"CORRBORE", "marbo", Tenedor("020", "3101777777")},
       "0|Registro incluido",
       "71"},
      {"a SAC number of a tab", {}, {"APROBADO", "custodia", AprobacionSac("char(9)")}, kSinNumeroSac, kAporte1002,
       "INCL|-", {"APROBADO", "custodia", AprobacionSac("'SAC-4'")}, "0", "APROB|SAC-4"},
      {"a SAC number of a line end", {}, {"APROBADO", "custodia", AprobacionSac("char(13) + char(10)")},
       kSinNumeroSac, kAporte1002, "INCL|-", {"APROBADO", "custodia", AprobacionSac("'SAC-4'")}, "0", "APROB|SAC-4"},
      {"a SAC number of a no-break space", {}, {"APROBADO", "custodia", AprobacionSac("char(160)")}, kSinNumeroSac,
       kAporte1002, "INCL|-", {"APROBADO", "custodia", AprobacionSac("'SAC-4'")}, "0", "APROB|SAC-4"},
      // the next line (U+0085) and the file separator (U+001C) are blanks too
      {"a SAC number of a next line", {}, {"APROBADO", "custodia", AprobacionSac("char(133)")}, kSinNumeroSac,
       kAporte1002, "INCL|-", {"APROBADO", "custodia", AprobacionSac("'SAC-4'")}, "0", "APROB|SAC-4"},
      {"a SAC number of a separator and a blank", {}, {"APROBADO", "custodia", AprobacionSac("char(28) + ' '")},
       kSinNumeroSac, kAporte1002, "INCL|-", {"APROBADO", "custodia", AprobacionSac("'SAC-4'")}, "0", "APROB|SAC-4"},
      {"a guarantee's consecutive of zero",
       {},
       {"CORREDOR", "bursatil", Garantia("0")},
       "!El consecutivo de la garantía 0002612000/0 debe ser mayor que cero: no se grabó nada.",
       kGarantias,
       "1|1",
       {"CORREDOR", "bursatil", Garantia("3")},
       "-",
       "2|2"},
      {"a guarantee's consecutive below zero",
       {},
       {"CORREDOR", "bursatil", Garantia("-1")},
       "!El consecutivo de la garantía 0002612000/-1 debe ser mayor que cero: no se grabó nada.",
       kGarantias,
       "1|1",
       {"CORREDOR", "bursatil", Garantia("3")},
       "-",
       "2|2"},
  };
  for (const Referencia& k : casos) {
    SCOPED_TRACE(k.nombre);
    CarpetaNueva();
    const auto gerentes = AbraGerentes();
    for (const Paso& p : k.antes) ASSERT_EQ(Errores(Corra(p)), "") << p.sql;
    EXPECT_EQ(Fila("custodia", k.figuras), k.comoEstaban);
    EXPECT_EQ(FilasOMensaje(k.rehusado.login, k.rehusado.base, k.rehusado.sql), k.mensaje);
    EXPECT_EQ(Fila("custodia", k.figuras), k.comoEstaban);
    EXPECT_EQ(FilasOMensaje(k.legitimo.login, k.legitimo.base, k.legitimo.sql), k.respuesta);
    EXPECT_EQ(Fila("custodia", k.figuras), k.despues);
  }
}

}  // namespace prueba_actos_legitimos_cpp
