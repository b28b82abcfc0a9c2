// The instruction screen's procedures on the demo data, called with the text the screen sends.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "CarpetaPrueba.h"

namespace prueba_instrucciones_cpp {

class Instrucciones : public pruebas::PruebaConCarpeta {
 protected:
  // The first row of the first result set by column name, blanks trimmed; null is "NULL".
  std::map<std::string, std::string> Registro(const std::string& sql) {
    auto out = Ejecute("custodia", sql);
    EXPECT_EQ(Errores(out), "") << sql;
    std::map<std::string, std::string> m;
    const auto* r = out.Resultado();
    if (!r || r->Filas() == 0) return m;
    for (int i = 0; i < r->Columnas(); ++i) {
      std::string v(r->EsNulo(0, i) ? "NULL" : std::string(r->Valor(0, i)));
      while (!v.empty() && v.back() == ' ') v.pop_back();
      m[r->nombres[static_cast<std::size_t>(i)]] = v;
    }
    return m;
  }
  std::string Version(const std::string& tabla, const std::string& instruccion) {
    return "0x" + Fila("custodia", "select timestamp from custodia.." + tabla + " where instruccion=" + instruccion);
  }
};

const std::string kAuditoria =
    "\r\n, @sistema='VORTA'\r\n, @cod_pro='CIMAINST'\r\n, @usuario='CORREDOR'\r\n, @nem_emp='ALDEB'";

// A purchase with its distribution, as the screen saves it.
std::string AltaCompra(const std::string& llave, const std::string& facial) {
  return "execute custodia..sp_alta_INT_INSTRUCCION \r\n@comentario='COMPRA NUEVA',\r\n@nem_dep='ALDEB',\r\n"
         "@nem_suc='ALDEB',\r\n@instruccion=" + llave + ",\r\n@operacion='',\r\n@fecha=NULL,\r\n@cod_custodio=1,\r\n"
         "@num_cuenta='71235',\r\n@contraparte='CPT0012345',\r\n@cod_mon='02',\r\n@cod_instruccion='41',\r\n"
         "@tiempo_proceso='D',\r\n@instr_custodio=NULL,\r\n@valor_negociado=12400.5,\r\n@tarifa_cli=0,\r\n"
         "@fecha_est_cierre='20261221',\r\n@asiento=0,\r\n@incluido='CORREDOR',\r\n@estado='',\r\n@fungible=1,\r\n"
         "@precio=99.2,\r\n@fecha_negociacion='20261211',\r\n@sfa=0,\r\n@envio_garantizado=0,\r\n@prioritario=1,\r\n"
         "@facial=" + facial + ",\r\n@cod_cta='',\r\n@cod_sub='',\r\n@nem_emi='TESUS',\r\n@nem_ins='tbill',\r\n"
         "@cod_emi='T270318',\r\n@tipo_tran=' ',\r\n@timestamp0=0x0,\r\n@timestamp1=0x0,\r\n@timestamp2=0x0 " +
         kAuditoria;
}

// Every record column by name, the three rows' versions among them; a cash instruction has no
// internal row.
TEST_F(Instrucciones, ElRegistroSeLeePorNombreConSusTresVersiones) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  auto compra = Registro("execute custodia..sp_INT_obtencion_INSTRUCCION @instruccion=9");
  EXPECT_EQ(compra["nem_dep"], "ALDEB");
  EXPECT_EQ(compra["cod_instruccion"], "41");
  EXPECT_EQ(compra["facial"], "12500.00");
  EXPECT_EQ(compra["nem_ins"], "tbill");
  EXPECT_EQ(compra["cod_emi"], "T270617");
  EXPECT_EQ(compra["fungible"], "1");
  EXPECT_EQ(compra["estado"], "I");
  EXPECT_EQ(compra["fecha_negociacion"].size(), 10u);
  EXPECT_EQ("0x" + compra["timestamp0"], Version("INT_INSTRUCCION", "9"));
  EXPECT_EQ("0x" + compra["timestamp1"], Version("INT_TRANS_VALORES", "9"));
  EXPECT_EQ("0x" + compra["timestamp2"], Version("INT_INTERNAS_COMPRAS", "9"));
  auto retiro = Registro("execute custodia..sp_INT_obtencion_INSTRUCCION @instruccion=7");
  EXPECT_EQ(retiro["nem_ban"], "BCNAL");
  EXPECT_EQ(retiro["num_cuenta_local"], "100-01-001-004521");
  EXPECT_EQ(retiro["estado"], "A");
  EXPECT_EQ(retiro["facial"], "NULL");
  EXPECT_EQ("0x" + retiro["timestamp1"], Version("INT_TRANS_EFECTIVO", "7"));
  EXPECT_EQ(retiro["timestamp2"], "NULL");
  EXPECT_EQ(retiro.size(), 48u);
  EXPECT_TRUE(Registro("execute custodia..sp_INT_obtencion_INSTRUCCION @instruccion=999").empty());
}

// The distribution takes a fresh key, the insert the next number; the detail follows the number.
TEST_F(Instrucciones, LaCompraNuevaTomaLaDistribucionDeSuLlave) {
  const std::string numero = Fila("custodia", "select max(instruccion)+1 from custodia..INT_INSTRUCCION");
  const std::string llave = Fila("custodia", "execute custodia..sp_INT_AgregaDetalleCompra\r\n @cuenta='000'\r\n"
                                             ",@subcuenta='112'\r\n,@monto=12500.10\r\n,@llave=null");
  EXPECT_EQ(llave, numero);  // no working row was left by anybody
  EXPECT_EQ(Fila("custodia", "execute custodia..sp_INT_AgregaDetalleCompra '000','240',0.20," + llave), llave);
  auto alta = Registro(AltaCompra(llave, "12500.30"));
  EXPECT_EQ(alta["resultado"], "0");
  EXPECT_EQ(alta["mensaje"], "Instrucción " + numero + " incluida");
  EXPECT_EQ(alta["instruccion"], numero);
  EXPECT_EQ(alta["cod_instruccion"], "41");
  EXPECT_EQ(alta["monto"], "12500.30");
  EXPECT_EQ(alta["estado"], "I");
  EXPECT_EQ(alta["tiquete"], "");
  EXPECT_EQ(Fila("custodia", "select count(*), sum(facial) from custodia..INT_DETALLE_COMPRAS where instruccion=" +
                                 numero + " and nem_dep='ALDEB'"),
            "2|12500.30");
  EXPECT_EQ(Fila("custodia", "select count(*) from custodia..INT_DETALLE_COMPRAS_TMP"), "0");
  EXPECT_EQ(Fila("custodia", "select nem_ins, cod_emi from custodia..INT_INTERNAS_COMPRAS where instruccion=" + numero),
            "tbill|T270318   ");
  EXPECT_EQ(Fila("custodia", "select count(*) from bursatil..GEBITACO where cod_pro='CIMAINST' and datos="
                             "'INT_INSTRUCCION,I," + numero + "'"),
            "1");
  // A code that is no kind of instruction is refused, nothing written.
  std::string malo = AltaCompra("0", "1");
  malo.replace(malo.find("'41'"), 4, "'XX'");
  auto out = Ejecute("custodia", malo);
  EXPECT_EQ(Errores(out), "Código de instrucción incorrecto\n");
  EXPECT_EQ(Fila("custodia", "select max(instruccion) from custodia..INT_INSTRUCCION"), numero);
}

// A change only of an included instruction, and only of the three rows as they were read.
TEST_F(Instrucciones, ElCambioExigeEstadoIncluidaYLasTresVersiones) {
  const std::string cambio =
      "execute custodia..sp_cambio_INT_INSTRUCCION @instruccion=%N,@cod_custodio=1,@cod_instruccion='%C',"
      "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_mon='02',@comentario='CAMBIADA',@facial=13000,@precio=99,"
      "@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270617',@nem_ban='BCNAL',@num_cuenta_local='X',"
      "@timestamp0=%0,@timestamp1=%1,@timestamp2=%2" + kAuditoria;
  auto arme = [&](const char* n, const char* codigo, const std::string& v0, const std::string& v1,
                  const std::string& v2) {
    std::string s = cambio;
    for (auto [k, v] : {std::pair<std::string, std::string>{"%N", n}, {"%C", codigo}, {"%0", v0}, {"%1", v1},
                        {"%2", v2}})
      s.replace(s.find(k), k.size(), v);
    return s;
  };
  EXPECT_EQ(Errores(Ejecute("custodia", arme("7", "90", "0x0", "0x0", "0x0"))),
            "No puede modificar una instrucción que no esté en estado 'Incluída'\n");
  const std::string v0 = Version("INT_INSTRUCCION", "9"), v1 = Version("INT_TRANS_VALORES", "9"),
                    v2 = Version("INT_INTERNAS_COMPRAS", "9");
  using T = std::tuple<std::string, std::string, std::string>;
  for (const auto& [a, b, c] : {T{v0, v1, "0x1"}, T{v0, "0x1", v2}, T{"0x1", v1, v2}})
    EXPECT_EQ(Errores(Ejecute("custodia", arme("9", "41", a, b, c))),
              "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.\n");
  EXPECT_EQ(Fila("custodia", "select facial from custodia..INT_TRANS_VALORES where instruccion=9"), "12500.00");
  auto r = Registro(arme("9", "41", v0, v1, v2));
  EXPECT_EQ(r["resultado"], "0");
  EXPECT_EQ(r["monto"], "13000.00");
  EXPECT_EQ(Fila("custodia", "select i.comentario, t.facial from custodia..INT_INSTRUCCION i, "
                             "custodia..INT_TRANS_VALORES t where i.instruccion=9 and t.instruccion=9"),
            "CAMBIADA|13000.00");
  // The old distribution stays when no new one was written.
  EXPECT_EQ(Fila("custodia", "select count(*) from custodia..INT_DETALLE_COMPRAS where instruccion=9"), "1");
}

// Column 1 is 1, with the message, when the face value exceeds what the issue has left.
TEST_F(Instrucciones, SaldoDeLaEmision) {
  const struct {
    const char* facial;
    const char* fila;
  } casos[] = {
      {"10000000.00", "0|"},
      {"10000000.01", "1|El valor nominal excede el saldo disponible de la emisión (10000000.00)"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.facial);
    EXPECT_EQ(Fila("custodia", std::string("execute custodia..pa_INTER_ValidaSaldoEmision \r\n'DBR340215'\r\n,'GERMA'"
                                           "\r\n,'bund'\r\n,'DEGERM017770'\r\n,") + k.facial),
              k.fila);
  }
}

// The life-cycle procedures, on instructions the other suite leaves alone.
class CicloInstrucciones : public Instrucciones {
 protected:
  std::string Estado(const std::string& n) {
    return Fila("custodia", "select estado from custodia..INT_INSTRUCCION where instruccion=" + n);
  }
};

std::string LlamadaCambio(const std::string& proc, const std::string& n, const std::string& usuario) {
  return "custodia..sp_INT_" + proc + "Instruccion @llamada='e', @instruccion=" + n + "\r\n,@usuario='" + usuario +
         "'\r\n,@sistema='VORTA'\r\n,@proceso='CIMAINST'\r\n,@empresa='KTL'\r\n";
}

// Authorised only from I, annulled from anything but C or N; a refusal changes nothing and
// comes as the message and 1; a change writes the user and the audit row.
TEST_F(CicloInstrucciones, AutorizacionYAnulacionSegunElEstado) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* proc;
    const char* n;
    const char* usuario;
    const char* respuesta;
    const char* estado;  // afterwards
  } casos[] = {
      {"Autoriza", "7", "GERENTEP", "1|Instrucción 7 debe estar INCLUÍDA para ser autorizada", "A"},
      {"Autoriza", "999", "GERENTEP", "1|Instrucción 999 no existe", "-"},
      {"Autoriza", "1", "", "1|Falta el usuario que autoriza la instrucción 1", "I"},
      {"Autoriza", "1", "GERENTEP", "0|Instrucción 1 autorizada", "A"},
      {"Anula", "4", "GERENTEP", "1|Instrucción 4 no puede ser anulada en su estado actual", "C"},
      {"Anula", "5", "GERENTEP", "1|Instrucción 5 no puede ser anulada en su estado actual", "N"},
      {"Anula", "3", "GERENTEP", "0|Instrucción 3 anulada", "N"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.proc) + " " + k.n);
    auto out = Ejecute("custodia", LlamadaCambio(k.proc, k.n, k.usuario));
    const std::string respuesta = TextoFilas(out.Resultado());
    EXPECT_EQ(respuesta, k.respuesta);
    EXPECT_EQ(Errores(out), respuesta[0] == '1' ? respuesta.substr(2) + "\n" : "");
    EXPECT_EQ(Estado(k.n), k.estado);
  }
  EXPECT_EQ(Fila("custodia", "select autorizado from custodia..INT_INSTRUCCION where instruccion=1"), "GERENTEP  ");
  EXPECT_EQ(Fila("custodia", "select anulado from custodia..INT_INSTRUCCION where instruccion=3"), "GERENTEP  ");
  EXPECT_EQ(Fila("custodia", "select count(*) from bursatil..GEBITACO where cod_pro='CIMAINST' and usuario="
                             "'GERENTEP' and datos in ('INT_INSTRUCCION,A,1', 'INT_INSTRUCCION,N,3')"),
            "2");
}

// Send and close go as a whole batch or not at all; a refused batch answers 1 with the message.
TEST_F(CicloInstrucciones, ElLoteSeAplicaEnteroONada) {
  auto llave = [&] { return Fila("custodia", "execute custodia..sp_INT_ProximaLLaveInstrTmp"); };
  auto registre = [&](const std::string& k, const std::string& n, const std::string& accion,
                      const std::string& tiquete) {
    return Fila("custodia", "execute custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=" + n +
                                ",@usuario='OPERADOR',@accion='" + accion + "',@llave=" + k + ",@tiquete=" + tiquete);
  };
  auto aplique = [&](const std::string& k) {
    return Ejecute("custodia", "execute custodia..sp_INT_AplicaAccionInstru\r\n @llave=" + k +
                                   "\r\n,@usuario='OPERADOR'\r\n,@sistema='VORTA'\r\n,@proceso='CIMAINST'\r\n"
                                   ",@empresa='KTL'\r\n");
  };
  const std::string primera = llave();
  EXPECT_EQ(std::stol(llave()), std::stol(primera) + 1);  // a key is never handed out twice
  EXPECT_EQ(registre(primera, "2", "X", "'T'"), "1|Acción desconocida: X");

  using Fila3 = std::tuple<const char*, const char*, const char*>;
  const struct {
    std::vector<Fila3> filas;
    const char* mensaje;
  } rechazados[] = {
      {{}, "No hay instrucciones registradas bajo la llave %K"},
      {{{"6", "E", "'TK6'"}}, "Instrucción 6 no está en estado AUTORIZADA, no puede ser enviada"},
      {{{"2", "E", "''"}}, "Instrucción 2 no tiene tiquete, no puede ser enviada"},
      {{{"2", "C", "null"}}, "Instrucción 2 no está en estado ENVIADA, no puede ser cerrada"},
      {{{"2", "E", "'TK9'"}, {"6", "E", "'TK6'"}}, "Instrucción 6 no está en estado AUTORIZADA, no puede ser enviada"},
  };
  for (const auto& caso : rechazados) {
    const std::string k = llave();
    for (const auto& [n, accion, tiquete] : caso.filas) EXPECT_EQ(registre(k, n, accion, tiquete), "0|");
    std::string mensaje = caso.mensaje;
    if (auto p = mensaje.find("%K"); p != std::string::npos) mensaje.replace(p, 2, k);
    SCOPED_TRACE(mensaje);
    auto out = aplique(k);
    EXPECT_EQ(Errores(out), mensaje + "\n");
    EXPECT_EQ(TextoFilas(out.Resultado()), "1");
    EXPECT_EQ(Estado("2") + Estado("6"), "AI");
    Ejecute("custodia", "delete INT_INSTRUCCION_TMP where llave=" + k);
  }
  EXPECT_EQ(Fila("custodia", "select count(*) from custodia..INT_INSTRUCCION_ENVIADA where tiquete='TK9'"), "0");

  // Sent: the custodian's next number and the ticket; closed: today's closing date. No answer.
  const std::string siguiente = Fila("custodia", "select max(instr_custodio)+1 from custodia..INT_INSTRUCCION "
                                                 "where cod_custodio=1");
  for (const char* accion : {"E", "C"}) {
    SCOPED_TRACE(accion);
    const std::string k = llave();
    EXPECT_EQ(registre(k, "2", accion, "'TK9'"), "0|");
    auto out = aplique(k);
    EXPECT_EQ(Errores(out), "");
    EXPECT_EQ(out.Resultado(), nullptr);
    EXPECT_EQ(Estado("2"), accion);
  }
  EXPECT_EQ(Fila("custodia", "select i.procesado, i.instr_custodio, en.tiquete, "
                             "case when i.fecha_cierre = convert(datetime, convert(char(8), getdate(), 112)) "
                             "then 'hoy' end from custodia..INT_INSTRUCCION i, custodia..INT_INSTRUCCION_ENVIADA en "
                             "where i.instruccion=2 and en.cod_custodio=1 and en.instr_custodio=i.instr_custodio"),
            "OPERADOR  |" + siguiente + "|TK9|hoy");
  EXPECT_EQ(Fila("custodia", "select count(*) from bursatil..GEBITACO where usuario='OPERADOR' and datos in "
                             "('INT_INSTRUCCION,E,2', 'INT_INSTRUCCION,C,2')"),
            "2");
}

}  // namespace prueba_instrucciones_cpp
