// The books' invariants and the counterparts' steps attacked on the demo data by a reviewer: each
// case a hole found (as each comment tells it) and what must hold once it is mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "CasoDeAtaque.h"
#include "server/procedures/DisponibleInternacional.h"

namespace prueba_ataques_invariantes_cpp {

class AtaquesInvariantes : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& login, const std::string& sql) {
    return FilasOMensaje(login, "custodia", sql);
  }
  // Each attack refused (its message among the refusal's) with its state as it was, the rightful act
  // beside it accepted and moving it; a plain write put to the rules of the books alone.
  void Revise(const std::vector<pruebas::CasoDeAtaque>& casos) {
    for (const auto& k : casos) {
      SCOPED_TRACE(k.nombre);
      const std::string antes = Fila(k.base, k.estado);
      const std::string errores =
          Errores(EjecuteComo(k.ataque.login, k.base, pruebas::SentenciaDePrueba(k.base, k.ataque.sql)));
      EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
      EXPECT_EQ(Fila(k.base, k.estado), antes);
      EXPECT_EQ(Errores(EjecuteComo(k.suyo.login, k.base, pruebas::SentenciaDePrueba(k.base, k.suyo.sql))), "");
      EXPECT_NE(Fila(k.base, k.estado), antes);
    }
  }
  std::string Disponible(const char* operacion) {
    return Fila("custodia", "select " + procedimientos::SqlDisponiblePosicion("p") +
                                " from INT_CUSTODIA p where p.operacion = '" + operacion + "'");
  }
  static std::string Detalle(const char* proc, const char* cuenta, const char* facial) {
    return std::string("exec custodia..") + proc + " @traspaso=1, @operacion='202600001201', @cod_custodio=2, "
           "@num_cuenta='" + cuenta + "', @nem_emi='GERMA', @nem_ins='bund', @cod_emi='DBR340215', @cod_cta='000', "
           "@cod_sub='505', @facial=" + facial + ", @timestamp=null, @datos_antes=null, @sistema='VORTA', "
           "@cod_pro='CIMATRDI', @datos_despues='I', @usuario='CORREDOR', @nem_emp='ALDEB'";
  }
};

std::string Auditoria(const std::string& login, const std::string& empresa) {
  return ", @sistema='VORTA', @cod_pro='CIMAMOAN', @nem_emp='" + empresa + "', @usuario='" + login +
         "', @datos_antes=null, @datos_despues='prueba'";
}
// ALDEB's credit movement (the next number) and a line of title AN0000000001 under annotation 3,
// as the movements screen sends them.
const std::string kCredito =
    "exec custodia..sp_alta_INT_MOVIMIENTO_ANOTACI @mov_anotacion=0, @tipo_movimiento='C', @comentario='PRENDA', "
    "@fecha=null, @timestamp=null" + Auditoria("CORREDOR", "ALDEB");
std::string LineaTitulo(int movimiento, const char* monto) {
  return std::string("exec custodia..sp_alta_INT_MOV_ANOTACION_TITU @anotacion=3, @mov_anotacion=") +
         std::to_string(movimiento) + ", @cod_cta='000', @cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', "
         "@nem_suc='ALDEB', @titulo='AN0000000001', @monto=" + monto + Auditoria("CORREDOR", "ALDEB");
}

// A custody line of 1,000.00 of position 202600001201 under movement 4 of annotation 3, its
// custodian account written as given.
std::string LineaCustodia(const char* cuenta) {
  return std::string("exec custodia..sp_alta_INT_MOV_ANOTACION_CUST @anotacion=3, @mov_anotacion=4, @cod_cta='000', "
                     "@cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=2, "
                     "@cod_emi='DBR340215', @nem_emi='GERMA', @nem_ins='bund', @monto=1000, @num_cuenta='") +
         cuenta + "'";
}

// The holdings and documents the cases move, summed: position 202600001201's available figure as
// the procedures and reports read it, its transfers' details (the form of their custodian account),
// its title AN0000000001's pledge; the annotation movements' count and highest number.
class AtaquesInvariantesCara : public AtaquesInvariantes {
 protected:
  std::string Figuras() {
    return Fila("custodia",
                "select (select " + procedimientos::SqlDisponiblePosicion("p") +
                    " from INT_CUSTODIA p where p.operacion = '202600001201'), (select isnull(sum(facial), 0) from "
                    "INT_DETALLE_TRASPASO_INT where operacion = '202600001201'), (select max('[' + num_cuenta + ']') "
                    "from INT_DETALLE_TRASPASO_INT where operacion = '202600001201'), (select monto_anotado from "
                    "INT_TITULO where num_titulo = 'AN0000000001')");
  }
};

// A transfer's detail whose custodian account is written with a trailing blank ('NY55910 ', the same
// account as the procedures compare it) holds the position's whole available figure; the title is
// then pledged for the 14,500.00 it has free (25,000.00 less its 10,000.00 and its coupon's
// 500.00). The procedures and every report count the detail (available -14,500.00 afterwards), but the invariant's own sum compares the account through upper(), which
// in SQLite keeps trailing blanks, so the detail reserves nothing there and the pledge is
// accepted. It must be refused as the same pledge is beside an account written plainly.
TEST_F(AtaquesInvariantesCara, UnaCuentaConBlancoFinalReservaComoLaMisma) {
  ASSERT_EQ(Figuras(), "19500.00|0.00||10000.00");
  EXPECT_EQ(Llame("CORREDOR", Detalle("sp_alta_INT_DETALLE_TRASPASO_I", "NY55910 ", "19500")), "0|Registro incluido");
  EXPECT_EQ(Figuras(), "0.00|19500.00|[NY55910 ]|10000.00");
  EXPECT_EQ(Llame("CORREDOR", kCredito), "0|Registro incluido");
  const std::string prenda = Llame("CORREDOR", LineaTitulo(4, "14500"));
  EXPECT_EQ(prenda.rfind("!El facial de una posición no alcanza para todo lo que la reserva", 0), 0u) << prenda;
  EXPECT_EQ(Figuras(), "0.00|19500.00|[NY55910 ]|10000.00");
  // the rightful act: the detail lowered, the same pledge fits
  EXPECT_EQ(Llame("CORREDOR", Detalle("sp_cambio_INT_DETALLE_TRA_INT", "NY55910 ", "5000")), "0|Registro modificado");
  EXPECT_EQ(Llame("CORREDOR", LineaTitulo(4, "14500")), "0");
  EXPECT_EQ(Figuras(), "0.00|5000.00|[NY55910 ]|24500.00");
}

// The same account written with a trailing blank on a custody line of an annotation movement: the
// procedure takes it as the position's (it adds the 1,000.00 to what annotation 3 added), but the
// invariant anotado_por_movimientos sums the lines through upper(), which keeps the blank, finds
// the position's added amount without its line and refuses a rightful credit with a message about
// retyping. It must be accepted, as the same line with the account written plainly is.
class AtaquesInvariantesLinea : public AtaquesInvariantes {};  // a folder of its own

TEST_F(AtaquesInvariantesLinea, UnaLineaConBlancoFinalEsDeLaMismaPosicion) {
  const std::string anotada = "select agregado, devuelto, (select count(*) from INT_MOV_ANOTACION_CUSTODIA where "
                              "mov_anotacion = 4) from INT_ANOTACION_CUSTODIA where anotacion = 3";
  ASSERT_EQ(Fila("custodia", anotada), "0.00|5000.00|0");
  EXPECT_EQ(Llame("CORREDOR", kCredito), "0|Registro incluido");
  EXPECT_EQ(Llame("CORREDOR", LineaCustodia("NY55910 ")), "0");
  EXPECT_EQ(Fila("custodia", anotada), "1000.00|5000.00|1");
}

// A number is given once, even after its row left: ALDEB's credit movement 4 and DEPAL's
// annotation 8, each without lines, are deleted (rightfully, by the administrator: no screen
// deletes either), ALDEB's entry batch 7 and direct transfer 23 too (its depositant may delete
// each while included), and the next one of each must not take that number again (the log and any
// line written later would mix two of them).
TEST_F(AtaquesInvariantes, UnNumeroNoSeDaDosVeces) {
  const std::string anotacion =
      "execute custodia..sp_alta_INT_ANOTACION @anotacion=0, @tipo_anotacion='060', @fecha=null, @dep_anota='DEPAL', "
      "@suc_anota='DEPAL', @nem_dep='DEPAL', @nem_suc='DEPAL', @comentario='NUEVA', @estado=null, @timestamp=null";
  const struct {
    const char* caso;
    const char* login;  // who adds them; the administrator deletes them
    std::string alta, baja, numeros;
    const char* antes;
    std::string incluido = "0|Registro incluido", deNuevo = "0|Registro incluido";  // the two inserts' replies
  } casos[] = {
      {"an annotation movement", "CORREDOR", kCredito,
       "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=4",
       "select count(*), max(mov_anotacion) from INT_MOVIMIENTO_ANOTACION", "3|3"},
      {"an annotation", "sa", anotacion, "exec custodia..sp_baja_INT_ANOTACION @anotacion=8",
       "select count(*), max(anotacion) from INT_ANOTACION", "7|7"},
      {"an entry batch", "CORREDOR",
       "execute custodia..sp_alta_INT_LOTE @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=1, @lote=null, "
       "@fecha='20261214', @estado_lot=null, @cod_mon_ori='02', @cod_mon_con='02', @ultimo_asignado=null, "
       "@monto=null, @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', @nem_emp='ALDEB', @usuario='CORREDOR'",
       "exec custodia..sp_baja_INT_LOTE @lote=7", "select count(*), max(lote) from INT_LOTE", "6|6",
       "0|ALDEB|ALDEB|1|7|14/12/2026|I|0.00", "0|ALDEB|ALDEB|1|8|14/12/2026|I|0.00"},
      {"a direct transfer", "CORREDOR",
       "execute custodia..sp_alta_INT_TRASPASO_DIRECTO @traspaso=0, @fecha_inclusion=null, @fecha_anulacion=null, "
       "@fecha_recibo=null, @dep_ent='ALDEB', @suc_ent='ALDEB', @dep_rec='BOREA', @suc_rec='BOREA', @estado=null, "
       "@origen='INT', @usuario_incluye='CORREDOR', @usuario_anula=null, @usuario_recibe=null, @comentario=null, "
       "@bolsa=0, @timestamp=null, @IdMotivo=1, @sistema='VORTA', @cod_pro='CIMATRDI', @nem_emp='ALDEB', "
       "@usuario='CORREDOR'",
       "exec custodia..sp_baja_INT_TRASPASO_DIRECTO @traspaso=23", "select count(*), max(traspaso) from "
       "INT_TRASPASO_DIRECTO", "13|22"},
  };
  const auto llame = [this](const char* login, const std::string& sql) {
    if (std::string(login) != "sa") return Llame(login, sql);
    const auto out = Ejecute("custodia", sql);
    return Errores(out).empty() ? TextoFilas(out.Resultado(), 1) : "!" + Errores(out);
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    ASSERT_EQ(Fila("custodia", k.numeros), k.antes);
    EXPECT_EQ(llame(k.login, k.alta), k.incluido);
    EXPECT_EQ(llame("sa", k.baja), "0|Registro eliminado");
    EXPECT_EQ(llame(k.login, k.alta), k.deNuevo);
    const std::string despues = Fila("custodia", k.numeros);
    const std::string antes = k.antes;
    EXPECT_EQ(despues.substr(despues.find('|') + 1), std::to_string(std::stoi(antes.substr(antes.find('|') + 1)) + 2));
  }
}

// The consecutive a number is taken from (marbo..CECONSEC, which any login moves on) set back or
// deleted: ALDEB's entry batch 7, included and deleted by its depositant, is the highest given, and
// the consecutive, set back to 6 by another participant or by the depository (or deleted by the
// depository, or renamed by its owner), gave number 7 again to ALDEB's next batch. Each must be
// refused, with the consecutive moved on beside it.
class AtaquesInvariantesConsecutivo : public AtaquesInvariantes {};  // a folder of its own

TEST_F(AtaquesInvariantesConsecutivo, UnConsecutivoNoVuelveAtras) {
  const std::string lote =
      "execute custodia..sp_alta_INT_LOTE @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=1, @lote=null, "
      "@fecha='20261214', @estado_lot=null, @cod_mon_ori='02', @cod_mon_con='02', @ultimo_asignado=null, "
      "@monto=null, @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', @nem_emp='ALDEB', @usuario='CORREDOR'";
  ASSERT_EQ(Llame("CORREDOR", lote), "0|ALDEB|ALDEB|1|7|14/12/2026|I|0.00");
  ASSERT_EQ(Llame("CORREDOR", "exec custodia..sp_baja_INT_LOTE @lote=7"), "0|Registro eliminado");
  const std::string llave = " where cod_sis = 'CI' and cod_fue = 'LOTE' and cod_tip = 'NUMERO'";
  const std::string estado = "select count(*), max(ultimo) from marbo..CECONSEC where cod_fue in ('LOTE', 'LOTES')";
  const char* const atras = "Un consecutivo no vuelve atrás";
  const pruebas::Acto suyo = {"CORRBORE", "update marbo..CECONSEC set ultimo = ultimo + 1" + llave};
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"set back by another participant", "marbo", {"CORRBORE", "update marbo..CECONSEC set ultimo = 6" + llave},
       atras, estado, suyo},
      {"set back by the depository, the number as text", "marbo",
       {"OPERADOR", "update marbo..CECONSEC set ultimo = '06'" + llave}, atras, estado, suyo},
      {"set back and moved on again, short of where it stood", "marbo",
       {"OPERADOR", "update marbo..CECONSEC set ultimo = 0" + llave + "\nupdate marbo..CECONSEC set ultimo = 6" + llave},
       atras, estado, suyo},
      {"deleted by the depository", "marbo", {"OPERADOR", "delete marbo..CECONSEC" + llave}, atras, estado, suyo},
      {"renamed by the depository", "marbo", {"OPERADOR", "update marbo..CECONSEC set cod_fue = 'LOTES'" + llave},
       atras, estado, suyo},
  };
  Revise(casos);
  // a rightful move on leaves the next batch past it
  EXPECT_EQ(Llame("CORREDOR", lote), "0|ALDEB|ALDEB|1|13|14/12/2026|I|0.00");
}

// ALDEB's sale 000260001151 (8,000.00 of TESUS tbill T270318, 3,000.00 assigned by its seller) as
// its buyer BOREA accepted and distributed it, summed: its issue, face, acceptance, its buyer's
// distribution and its seller's assignments.
class AtaquesInvariantesVenta : public AtaquesInvariantes {
 protected:
  void SetUp() override { ASSERT_EQ(DistribuyaVenta1151(), ""); }
  // The seller's change of its sale, a write no screen of its makes (the rules of the books alone).
  std::string CambieVenta(const std::string& argumentos) {
    return Llame("CORREDOR", pruebas::EscrituraDePrueba("custodia", "exec custodia..sp_cambio_INT_OPERACION_VENTA "
                                                                    "@venta = '000260001151', " + argumentos));
  }
  std::string Venta() {
    return Fila("custodia", "select rtrim(v.nem_emi) + ' ' + rtrim(v.nem_ins) + ' ' + rtrim(v.cod_emi), v.facial, "
                            "v.aceptado, (select count(*) from INT_DISTRIBUCION_COMPRA d where d.venta = v.venta), "
                            "(select isnull(sum(a.monto), 0) from INT_ASIGNACION_VENTA a where a.venta = v.venta) from "
                            "INT_OPERACION_VENTA v where v.venta = '000260001151'");
  }
};

// What its buyer accepted and distributed is the issue it was sold in. The seller takes its own
// assignment back (its right: the sale still pending) and then names another issue: the sale's
// issue is checked only against its assignments, none are left, and the buyer's distribution of
// tbill T270318 now stands under a sale of bono$ UST301115. It must be refused, as the buyer and
// the face are once distributed; the seller's change of the rate stays open.
TEST_F(AtaquesInvariantesVenta, UnaVentaDistribuidaNoCambiaDeEmision) {
  ASSERT_EQ(Venta(), "TESUS tbill T270318|8000.00|S|1|3000.00");
  EXPECT_EQ(Llame("CORREDOR", "exec custodia..sp_INT_EliminaOperacionDeVenta @venta='000260001151', "
                              "@operacion='202600000035', @depositante='ALDEB', @sucursal='ALDEB', @cuenta='000', "
                              "@subcuenta='000', @cod_custodio=1, @num_cuenta='71235', @emisor='TESUS', "
                              "@instrumento='tbill', @serie='T270318', @usuario='CORREDOR', @proceso='CIPRASVE', "
                              "@sistema='VORTA', @empresa='ALDEB'"),
            "0|");
  EXPECT_EQ(Venta(), "TESUS tbill T270318|8000.00|S|1|0.00");
  const std::string cambio = CambieVenta("@nem_emi = 'TESUS', @nem_ins = 'bono$', @cod_emi = 'UST301115'");
  EXPECT_NE(cambio.find("ya la distribuyó su comprador"), std::string::npos) << cambio;
  EXPECT_EQ(Venta(), "TESUS tbill T270318|8000.00|S|1|0.00");
  EXPECT_EQ(CambieVenta("@tasa = 5"), "0|Registro modificado");
}

// A rate or a price is above zero: the day's rate from dollars to local currency set to -510 by the
// administrator's maintenance, or to 0, or the day's prices to -100 or 0 by plain statements, are
// accepted, and the revaluation carries them into repo balances 1 to 3 (15,106,255.00 each), which
// end at -15,168,500.00 valued, -758,425.00 margin, or at zero. Each must be refused with the
// balances as they were, as a rate of 510 is accepted beside them.
TEST_F(AtaquesInvariantes, UnTipoOUnPrecioSinValorNoValoraLosSaldos) {
  const std::string saldos = "select Id, SaldoValorado, SaldoMargen, SaldoCumplimiento from SALDOREPORTOCUENTA where "
                             "Id <= 3 order by Id";
  const auto tres = [](const std::string& fila) { return "1|" + fila + ";2|" + fila + ";3|" + fila; };
  ASSERT_EQ(Filas(saldos), tres("15106255.00|755312.75|302125.10"));
  for (const char* sql : {"exec bursatil..sp_cambio_FACTMULT @cod_mon = '02', @cod_liq = '01', @factor = -510",
                          "update bursatil..FACTMULT set factor = 0 where cod_mon = '02' and cod_liq = '01'",
                          "update estandar..VEPREMER set precio = -100", "update estandar..VEPREMER set precio = 0"}) {
    SCOPED_TRACE(sql);
    EXPECT_NE(Errores(Ejecute("bursatil", sql)), "");
    EXPECT_EQ(Filas(saldos), tres("15106255.00|755312.75|302125.10"));
  }
  EXPECT_EQ(Errores(Ejecute("bursatil", "exec bursatil..sp_cambio_FACTMULT @cod_mon = '02', @cod_liq = '01', "
                                        "@factor = 510")),
            "");
  EXPECT_EQ(Filas(saldos), tres("15247900.00|762395.00|304958.00"));
}

// A sale's assignment reserves the position it names for as long as it stands. ALDEB moves its
// pending sale 000260001151 to its branch NORTE: the figure counts an assignment only against
// positions of the sale's own branch, so its 3,000.00 of ALDEB/ALDEB's 202600000035 stop counting
// (177,000.00 available becomes 180,000.00) while the assignment still covers the sale, and a
// transfer of all 180,000.00 is then accepted: 183,000.00 reserved. The move must be refused (or
// the assignment still counted), the transfer refused over 177,000.00.
class AtaquesInvariantesSucursal : public AtaquesInvariantesVenta {};  // a folder of its own

TEST_F(AtaquesInvariantesSucursal, UnaVentaEnOtraSucursalSigueReservandoSuAsignacion) {
  EXPECT_EQ(Disponible("202600000035"), "177000.00");
  const std::string cambio = CambieVenta("@nem_suc = 'NORTE'");
  EXPECT_EQ(cambio.rfind("!", 0), 0u) << cambio;
  EXPECT_EQ(Disponible("202600000035"), "177000.00");
  const std::string traspaso =
      Llame("CORREDOR", "exec custodia..sp_alta_INT_DETALLE_TRASPASO_I @traspaso=1, @operacion='202600000035', "
                        "@cod_custodio=1, @num_cuenta='71235', @nem_emi='TESUS', @nem_ins='tbill', @cod_emi='T270318', "
                        "@cod_cta='000', @cod_sub='000', @facial=180000, @timestamp=null, @datos_antes=null, "
                        "@sistema='VORTA', @cod_pro='CIMATRDI', @datos_despues='I', @usuario='CORREDOR', "
                        "@nem_emp='ALDEB'");
  EXPECT_EQ(traspaso, "!El valor facial a traspasar es mayor al saldo disponible (177000.00).");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_DETALLE_TRASPASO_INT where operacion = '202600000035'"), "0");
}

// An operation's totals are what its titles make of them, whoever writes them but the depository.
// A change is held to that, but an insert and a deletion were not: the holder CORREDOR deletes the
// totals of its 202601207806 and writes them again with one title of 1.00 (the verification then
// reads 1.00 as the titles' face), or deletes them alone (the next title added then starts a count
// of one). Each must be refused with the totals as they were, as the depository's change is
// accepted beside them.
TEST_F(AtaquesInvariantes, LosTotalesNoSeEscribenNiSeQuitanSinSusTitulos) {
  const std::string totales = "select count(*), max(can_tit), max(cen_fa), max(val_fa), max(exa) from "
                              "marbo..CEMATOTA where num_ope = '202601207806'";
  const std::string quite = "delete marbo..CEMATOTA where num_ope = '202601207806'";
  const std::string escriba =
      "insert marbo..CEMATOTA (num_ope, fec_ope, can_tit, cen_fa, val_fa, exa) values ('202601207806', '20260115', "
      "1, 100, 1.00, 1)";
  const char* const ajenos = "Los totales de la operación";
  const pruebas::Acto suyo = {"OPERADOR", "update marbo..CEMATOTA set can_tit = can_tit - 1 where num_ope = "
                                          "'202601207806'"};
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"deleted and written again short of its titles, in one batch", "marbo", {"CORREDOR", quite + "\n" + escriba},
       ajenos, totales, suyo},
      {"deleted alone", "marbo", {"CORREDOR", quite}, ajenos, totales, suyo},
      {"deleted and written again by its transfer's receiver, its key in another case", "marbo",
       {"CORRBORE", quite + "\n" + escriba + "\nupdate marbo..CEMATOTA set fec_ope = '2026-01-15' where num_ope = "
                                               "'202601207806'"},
       "no puede modificar una fila de CEMATOTA", totales, suyo},
  };
  Revise(casos);
}

// What the processing answered of an adjustment stays as it answered, as what the adjustment says
// does: BOREA's login rewrote the detail of its adjustment in error to 'OK' (the result file then
// reports the account as processed) and that of its applied one to an error, both accepted, the
// state left as it was. Each must be refused, as a new load's mark of the row as not the last is
// accepted beside them.
TEST_F(AtaquesInvariantes, LoQueRespondioElProcesoDeUnAjusteQueda) {
  const auto ajuste = [](const char* estado) {
    return std::string("select detalleLeg, detalleVQ, ultima from marbo..AJUSTES_CUENTAS where nem_dep = 'BOREA' and "
                       "estadoLeg = '") + estado + "'";
  };
  const auto cambio = [](const char* valores, const char* estado) {
    return std::string("update marbo..AJUSTES_CUENTAS set ") + valores + " where nem_dep = 'BOREA' and estadoLeg = '" +
           estado + "'";
  };
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"the detail of an adjustment in error rewritten as processed", "marbo",
       {"CORRBORE", cambio("detalleLeg = 'OK', detalleVQ = 'OK'", "ERR")},
       "lo que respondió su proceso queda como respondió", ajuste("ERR"),
       {"CORRBORE", cambio("ultima = 'N'", "ERR")}},
      {"the registry's detail of an applied adjustment rewritten as an error", "marbo",
       {"CORRBORE", cambio("detalleVQ = 'La cuenta no existe'", "OK")}, "lo que respondió el registro queda",
       ajuste("OK"),
       {"CORRBORE", cambio("ultima = 'N'", "OK")}},
  };
  Revise(casos);
}

// A batch is confirmed once. BOREA confirmed its batch 2 (400,000.00 into custody), set it back
// to included ('I') by a statement, renumbered its titles and confirmed it again: a second position
// of 400,000.00 from the one batch (58 positions of 5,649,000.50 became 60 of 6,449,000.50). The
// batch's state took any step, as any other of its entered columns. Each step back must be refused
// (as an annulled batch's revival), and an applied batch's amount kept, beside the rightful
// confirmation.
TEST_F(AtaquesInvariantes, UnLoteSeConfirmaUnaSolaVez) {
  std::string lotes = "select ''";
  for (const char* lote : {"1", "2", "6"})
    lotes += std::string(", (select estado_lot + ' ' + convert(varchar, monto) from custodia..INT_LOTE where lote = ") +
             lote + ")";
  const auto cambio = [](const char* valores, int lote) {
    return std::string("update custodia..INT_LOTE set ") + valores + " where lote = " + std::to_string(lote);
  };
  const auto deposito = [&cambio](const char* valores) { return pruebas::Acto{"OPERADOR", cambio(valores, 1)}; };
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"an applied batch set back to included by its holder", "custodia", {"CORREDOR", cambio("estado_lot = 'I'", 1)},
       "no pasa de 'A' a 'I'", lotes,
       {"CORRBORE", "exec custodia..sp_INT_ConfirmaLote @lote = 2, @depositante = 'BOREA', @sucursal = 'BOREA', "
                    "@usuario = 'CORRBORE'"}},
      {"a batch confirmed, then set back to included by its holder", "custodia",
       {"CORRBORE", cambio("estado_lot = 'I'", 2)}, "no pasa de 'A' a 'I'", lotes, deposito("monto = 1")},
      {"an annulled batch revived by its holder", "custodia", {"DEPOSITA", cambio("estado_lot = 'I'", 6)},
       "no pasa de 'N' a 'I'", lotes, deposito("monto = 2")},
      {"an applied batch's amount changed by its holder", "custodia", {"CORREDOR", cambio("monto = 3", 1)},
       "ya está aplicado", lotes, deposito("monto = 4")},
  };
  Revise(casos);
}

// What an operation the depository received holds is what was received. Its main titles were held
// to it, but not its coupons and amortisations: once the depository took DEPAL's 202601207403
// (300,000.00, three titles, a coupon and an amortisation) into its own state '003', DEPAL, its
// seller, wrote a coupon of 1,000,000.00 and an amortisation into it, left typed ('000'), and both
// were accepted (a buyer's '002' held, by its own state's need). Each must be refused, as the same
// coupon is accepted into an operation still typed.
TEST_F(AtaquesInvariantes, UnaOperacionRecibidaNoTomaCuponesNiAmortizaciones) {
  ASSERT_EQ(Errores(EjecuteComo("OPERADOR", "marbo",
                                pruebas::SentenciaDePrueba("marbo", "update marbo..CETITULO set est_tit = '003' where "
                                                                    "num_ope = '202601207403'") +
                                    "\n" + pruebas::SentenciaDePrueba("marbo", "update marbo..CEOPENDI set est_ope = "
                                                                               "'003' where num_ope = '202601207403'"))),
            "");
  const auto parte = [](const char* operacion, const char* cupon, const char* amortizacion) {
    return std::string("insert marbo..CETITULO (num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, fec_ven, "
                       "ind_exi, ind_ext, ind_imp, est_tit) select num_ope, con_ope, num_tit, '") + cupon + "', '" +
           amortizacion + "', conse, 1000000, fec_ven, ind_exi, ind_ext, ind_imp, '000' from marbo..CETITULO where "
           "num_ope = '" + operacion + "' and num_tit = (select min(num_tit) from marbo..CETITULO where num_ope = '" +
           operacion + "') and num_cup = '000000000000' and num_amo = '000000000000'";
  };
  const std::string partes = "select (select count(*) from marbo..CETITULO where num_ope = '202601207403'), (select "
                             "count(*) from marbo..CETITULO where num_ope = '202601201700')";
  const char* const recibida = "está hecha de sus títulos";
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"a coupon written into a received operation by its seller", "marbo",
       {"DEPOSITA", parte("202601207403", "000000000002", "000000000000")}, recibida, partes,
       {"DEPOSITA", parte("202601201700", "000000000001", "000000000000")}},
      {"an amortisation written into a received operation by its seller", "marbo",
       {"DEPOSITA", parte("202601207403", "000000000000", "000000000002")}, recibida, partes,
       {"DEPOSITA", parte("202601201700", "000000000000", "000000000001")}},
  };
  Revise(casos);
}

// What an applied batch brought into custody stays as it was brought: its value groups' terms and
// its titles are the batch's record of it. ALDEB rewrote the rate and maturity of its applied batch
// 1's group, and BOREA, its batch 2 confirmed, the amount of one of its titles beyond the batch
// (9,999,999.00 in a batch of 400,000.00: the titles' bound is read while the batch is included);
// each was accepted. Each must be refused, as the same title's change is while the batch is still
// included.
TEST_F(AtaquesInvariantes, LoQueTrajoUnLoteAplicadoQuedaComoLoTrajo) {
  // (confirmed here, or already by another case of the folder)
  FilasOMensaje("CORRBORE", "custodia", "exec custodia..sp_INT_ConfirmaLote @lote = 2, @depositante = 'BOREA', "
                                        "@sucursal = 'BOREA', @usuario = 'CORRBORE'");
  ASSERT_EQ(Fila("custodia", "select estado_lot from INT_LOTE where lote = 2"), "A");
  const std::string lote = "select (select convert(varchar, tasa) + ' ' + convert(char(8), fecha_vencim, 112) from "
                           "custodia..INT_LOTE_VALOR where lote = 1 and consecutivo = 1), (select max(monto) from "
                           "custodia..INT_TMP_TITULO where lote = 2)";
  const std::string titulo = "update custodia..INT_TMP_TITULO set monto = 9999999 where lote = 2 and num_titulo = "
                             "'000000002001'";
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"an applied batch's group's rate and maturity rewritten by its depositant", "custodia",
       {"CORREDOR", "update custodia..INT_LOTE_VALOR set tasa = 99, fecha_vencim = '20991231' where lote = 1 and "
                    "consecutivo = 1"},
       "es de un lote ya aplicado", lote, {"OPERADOR", "update custodia..INT_LOTE_VALOR set tasa = 98 where lote = 1"}},
      {"an applied batch's title raised by its depositant", "custodia", {"CORRBORE", titulo},
       "es de un lote ya aplicado", lote, {"OPERADOR", titulo}},
  };
  Revise(casos);
}

}  // namespace prueba_ataques_invariantes_cpp

namespace prueba_ataques_invariantes_cpp {

// A pending operation's number is typed by its seller (the screen draws it from its consecutive).
// ALDEB typed one with the number of its own operation 202601207801 in custody, or of one only its
// history names, and the depository's books then held two operations of one number; and one with
// the number the next carried-out transfer gives (202612140905), which the transfer gave again.
// Each must be refused with the pending operations as they were, the transfer given the number
// after it, and a pending operation with that transfer's number refused too; one typed with the
// consecutive's number is accepted.
class AtaquesInvariantesPendiente : public AtaquesInvariantes {  // a folder of its own
 protected:
  std::string Pendiente(const char* vendedor, const char* login, const std::string& numero) {
    return Llame(login, "execute marbo..sp_Alta_CEOPENDI @num_ope=" + numero + ",@fec_ope='20261214',@ind_mer='S',"
                        "@nem_emi='FENIX',@nem_ins='BFEN',@nem_ava=null,@tas_fac=null,@precio=0.00,@perio=00,"
                        "@fec_ven=' ',@fec_int=' ',@fec_pla=' ',@val_fa=5000.00,@sal_pen=5000.00,@pue_com='DEPAL',"
                        "@suc_com='DEPAL',@pue_ven='" + vendedor + "',@suc_ven='" + vendedor + "',@mon_liq=01,"
                        "@cus_sal=null,@sub_sal=null,@gar_rec=null,@dia_rec=null,@ind_paq='N',@des_tit='02',"
                        "@ind_flu='N',@ind_amo='N',@est_ope='000',@ind_fue='3',@ope_ant=null,@nem_lug='DOREZ',"
                        "@fec_emi=null,@timestamp=null,@sistema='MARBO',@cod_pro='CEMODPEN',@nem_emp='" + vendedor +
                        "',@usuario='" + login + "'");
  }
  std::string Pendientes() {
    return Fila("marbo", "select count(*), max(num_ope) from marbo..CEOPENDI");
  }
  // ALDEB's 202601207801 presented whole to BOREA ('300') or carried out by it ('305').
  std::string Traspaso(const char* usuario, const char* estado) {
    return Errores(Ejecute("marbo", std::string("exec marbo..sp_CUST_trd_traspaso @usuario = '") + usuario +
                                        "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = "
                                        "'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207801', @fec_ope = "
                                        "'20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, "
                                        "@monto_macro_sale = 0.0, @cupon = 0, @nem_ins = 'TP', @cod_est = '" + estado +
                                        "', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02"));
  }
};

TEST_F(AtaquesInvariantesPendiente, UnaOperacionPendienteNoTomaElNumeroDeOtra) {
  const std::string dosVeces = "!Un número de operación no se da dos veces, aunque la operación haya salido de custodia: ";
  const std::string antes = Pendientes();
  ASSERT_EQ(antes, "90|202601207604");
  for (const std::string numero : {"'202601207801'", "'202601207801 '", "202601207801", "'202609500000'"}) {
    SCOPED_TRACE(numero);
    const std::string n = numero.substr(numero.find('2'), 12);
    EXPECT_EQ(Pendiente("ALDEB", "CORREDOR", numero), dosVeces + "operación " + n + " (pendiente y de custodia).");
    EXPECT_EQ(Pendientes(), antes);
  }
  // the next number a transfer gives, typed first: the carry-out goes past it
  EXPECT_EQ(Pendiente("ALDEB", "CORREDOR", "'202612140905'"), "0|Registro incluido");
  ASSERT_EQ(Errores(Ejecute("marbo", "exec marbo..sp_CUST_marca_todo @num_ope = '202601207801', @fec_ope = "
                                     "'20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'CORREDOR'")),
            "");
  ASSERT_EQ(Traspaso("CORREDOR", "300"), "");
  ASSERT_EQ(Traspaso("CORRBORE", "305"), "");
  EXPECT_EQ(Fila("marbo", "select nue_ope from marbo..CETRADIR where num_ope = '202601207801'"), "202612140906");
  EXPECT_EQ(Pendiente("BOREA", "CORRBORE", "'202612140906'"),
            dosVeces + "operación 202612140906 (pendiente y de custodia).");
  EXPECT_EQ(Pendientes(), "91|202612140905");
  // the rightful act: the number the screen draws
  EXPECT_EQ(Pendiente("ALDEB", "CORREDOR", "'202601210100'"), "0|Registro incluido");
  EXPECT_EQ(Pendientes(), "92|202612140905");
}

}  // namespace prueba_ataques_invariantes_cpp

namespace prueba_ataques_invariantes_cpp {

// An entry batch is the header of its value groups, titles and coupons. ALDEB adds batch 7 and a
// value group under it, then deletes the batch through the generic maintenance its screen holds:
// accepted, the group left under a batch that no longer exists (the next batch given number 7
// would have taken it). Each such write must be refused with the batches as they were (the batch
// deleted or renumbered under its group, the demo's batch 2's group or title deleted alone under
// its titles or coupons); the group deleted with its lines, then the batch, is accepted.
class AtaquesInvariantesLote : public AtaquesInvariantes {};  // a folder of its own

TEST_F(AtaquesInvariantesLote, UnLoteConLineasNoSeEliminaNiSeRenumera) {
  const std::string lotes = "select (select count(*) from INT_LOTE), (select count(*) from INT_LOTE_VALOR), (select "
                            "count(*) from INT_TMP_TITULO), (select count(*) from INT_TMP_CUPON)";
  const std::string demo = Fila("custodia", lotes);
  EXPECT_EQ(Llame("CORREDOR", "execute custodia..sp_alta_INT_LOTE @nem_dep='ALDEB', @nem_suc='ALDEB', "
                              "@cod_custodio=1, @lote=null, @fecha='20261214', @estado_lot=null, @cod_mon_ori='02', "
                              "@cod_mon_con='02', @ultimo_asignado=null, @monto=null, @timestamp=0x0, @sistema='VORTA', "
                              "@cod_pro='CIMAVALO', @nem_emp='ALDEB', @usuario='CORREDOR'"),
            "0|ALDEB|ALDEB|1|7|14/12/2026|I|0.00");
  EXPECT_EQ(Llame("CORREDOR", "execute custodia..sp_alta_INT_LOTE_VALOR @nem_dep='ALDEB', @nem_suc='ALDEB', "
                              "@lote=7, @cod_cta='000', @cod_sub='112', @consecutivo=null, @nem_emi='TESUS', "
                              "@nem_ins='tbill', @nem_tas=null, @fecha_pago=null, @fecha_vencim='20300101', "
                              "@proximo_pago=null, @periodicidad=0, @tasa=4.25, @num_pagos=1, @denominacion=10000, "
                              "@minimo=10000, @monto_original=null, @monto_convertido=null, @tipo_cambio=1, "
                              "@tip_cal='02', @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', "
                              "@nem_emp='ALDEB', @usuario='CORREDOR'"),
            "0|Grupo 1 incluido");
  const std::string antes = Fila("custodia", lotes);
  const std::string lineas = "Los grupos de valores, títulos y cupones de un lote están bajo su lote, cada título bajo "
                             "su grupo y cada cupón bajo su título: no se elimina ni se renumera un lote o un grupo "
                             "con líneas: lote ";
  const struct {
    const char* caso;
    const char* login;  // "sa": the administrator's plain statement
    std::string sql, rechazo;
  } casos[] = {
      {"the batch deleted under its group by its depositant", "CORREDOR", "execute custodia..sp_baja_INT_LOTE @lote=7",
       "!" + lineas + "7 (grupo de valores 1)."},
      {"the batch deleted under its group", "sa", "delete custodia..INT_LOTE where lote = 7",
       lineas + "7 (grupo de valores 1)."},
      {"the batch renumbered under its group", "sa", "update custodia..INT_LOTE set lote = 9 where lote = 7",
       lineas + "7 (grupo de valores 1)."},
      {"a group deleted alone under its titles", "sa",
       "delete custodia..INT_LOTE_VALOR where lote = 2 and consecutivo = 1", lineas + "2 (título "},
      {"a title deleted alone under its coupons", "sa",
       "delete custodia..INT_TMP_TITULO where lote = 2 and num_titulo = '000000002001'",
       lineas + "2 (cupón 000000000001 del título 000000002001); "},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const std::string respuesta = std::string(k.login) == "sa" ? Errores(Ejecute("custodia", k.sql))
                                                                : Llame(k.login, k.sql);
    EXPECT_NE(respuesta.find(k.rechazo), std::string::npos) << respuesta;
    EXPECT_EQ(Fila("custodia", lotes), antes);
  }
  // the rightful acts: the group deleted with its lines, then the batch
  EXPECT_EQ(Llame("CORREDOR", "execute custodia..sp_baja_INT_LOTE_VALOR @lote=7, @consecutivo=1, @sistema='VORTA', "
                              "@cod_pro='CIMAVALO', @nem_emp='ALDEB', @usuario='CORREDOR'"),
            "0|Registro eliminado");
  EXPECT_EQ(Llame("CORREDOR", "execute custodia..sp_baja_INT_LOTE @lote=7"), "0|Registro eliminado");
  EXPECT_EQ(Fila("custodia", lotes), demo);
}

}  // namespace prueba_ataques_invariantes_cpp

namespace prueba_ataques_invariantes_cpp {

// ALDEB's 202601207804, presented whole to BOREA: the account its title goes to is the receiver's
// choice. BOREA chooses its client's 000-174, and the holder ALDEB rewrites it (to another client
// of BOREA's, 000-205, or back to none, 000-000) by a plain statement its transfer screen is granted:
// accepted, and the carrying out lands the 300,000.00 in an account BOREA did not choose. Each must
// be refused with the choice as it was; BOREA choosing again is accepted and the carrying out
// lands where it chose. The holder's line deleted and written again in its place with 000-205 in
// one request passed (only a change of the line was bound): refused as well.
class AtaquesInvariantesDestino : public AtaquesInvariantes {  // a folder of its own
 protected:
  static std::string Destino(const char* cuenta) {
    return std::string("update marbo..CEDETTRA set cod_cta = '000', cod_sub = '") + cuenta +
           "' where num_ope = '202601207804'";
  }
  std::string Elegida() {
    return Fila("marbo", "select cod_cta + cod_sub from marbo..CEDETTRA where num_ope = '202601207804'");
  }
};

TEST_F(AtaquesInvariantesDestino, ElTenedorNoCambiaLaCuentaQueEligioElReceptor) {
  const auto gerentes = AbraGerentes();  // the carrying out authorised
  EXPECT_EQ(Llame("CORRBORE", Destino("174")), "-");
  ASSERT_EQ(Elegida(), "000174");
  const std::string rechazo = "!La cuenta de destino del título 202601207804 000000780401 la escoge quien recibe el "
                              "traspaso presentado; no se grabó nada.";
  // the line deleted and written again in its place with another account, in one request
  const std::string otraVez =
      "select * into #d from marbo..CEDETTRA where num_ope = '202601207804'\ndelete marbo..CEDETTRA where num_ope = "
      "'202601207804'\nupdate #d set cod_sub = '205'\ninsert marbo..CEDETTRA select * from #d";
  for (const std::string& sql : {Destino("205"), Destino("000"), pruebas::SentenciaDePrueba("marbo", Destino("205")),
                                 pruebas::EscrituraDePrueba("marbo", otraVez)}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", sql), rechazo);
    EXPECT_EQ(Elegida(), "000174");
  }
  // the rightful acts: the receiver chooses again and carries the transfer out
  EXPECT_EQ(FilasOMensaje("CORRBORE", "marbo", Destino("205")), "-");
  EXPECT_EQ(FilasOMensaje("CORRBORE", "marbo",
                          "exec marbo..sp_CUST_trd_traspaso @usuario = 'CORRBORE', @sistema = 'VORTA', @forma = "
                          "'CETRADEP', @empresa = 'BOREA', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = "
                          "'202601207804', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', "
                          "@macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = '', @cod_est = '305', "
                          "@ope_bol = null, @fec_bol = null, @observa = ''"),
            "0");
  EXPECT_EQ(Fila("marbo", "select d.cod_cta + d.cod_sub, d.val_fa from marbo..CEMADETA d join marbo..CEMAENCA e on "
                          "e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where e.nem_dep = 'BOREA' and d.num_tit = "
                          "'000000780401'"),
            "000205|300000.00");
}

}  // namespace prueba_ataques_invariantes_cpp

namespace prueba_ataques_invariantes_cpp {

// The history of custody (marbo..CEHISENC, a log any login writes) naming a pending operation's
// number: ALDEB's login wrote a movement of 202601201400 (DEPAL's pending sale) into it, accepted,
// and the pending operation then held a number of the history (the reconciliation finds it). It
// must be refused, in any form of the number, as a movement of a number no pending operation holds
// is accepted beside it.
class AtaquesInvariantesHistoria : public AtaquesInvariantes {};  // a folder of its own

TEST_F(AtaquesInvariantesHistoria, LaHistoriaNoTomaElNumeroDeUnaPendiente) {
  const auto movimiento = [](const char* login, const char* numero, const char* con) {
    return pruebas::Acto{login, std::string("insert marbo..CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, "
                                            "fec_ope, nem_dep, nem_suc) values (") + con + ", '20261214', 'TRA', 'A', " +
                                    numero + ", '20261214', 'ALDEB', 'ALDEB')"};
  };
  const char* const dosVeces = "Un número de operación no se da dos veces";
  const std::string estado = "select count(*) from marbo..CEHISENC where con_mov between 990 and 999";
  const std::vector<pruebas::CasoDeAtaque> casos = {
      {"by a participant", "marbo", movimiento("CORREDOR", "'202601201400'", "999"), dosVeces, estado,
       movimiento("CORREDOR", "'202699999991'", "998")},
      {"by the depository, the number with a trailing blank", "marbo",
       movimiento("OPERADOR", "'202601201400 '", "997"), dosVeces, estado,
       movimiento("OPERADOR", "'202699999992'", "996")},
  };
  Revise(casos);
}

}  // namespace prueba_ataques_invariantes_cpp
