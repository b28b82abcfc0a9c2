// Every table of every demo database is declared once in the table of owners, and a login that
// owns no row of a table changes none of it by any path: a plain update or delete, the generic
// maintenance procedures. What no declaration names is nobody's but the administrator's.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaPropiedad.h"

namespace prueba_declaraciones_cpp {

using pruebas::EscrituraDePrueba;

const std::vector<std::string> kBases = {"bursatil", "custodia", "estandar", "historico",
                                         "liquid",   "marbo",    "marbohis", "seguridad"};

using procedimientos::LiteralSql;
using procedimientos::Mayusculas;

class Declaraciones : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  // A batch on the connection to `base` of `login` (the administrator's when empty), opened once
  // a test and held as a program holds its own: a pass over every table opens none anew.
  servidor::SalidaLote Lote(const std::string& login, const std::string& base, const std::string& sql) {
    auto& s = sesiones_[login + "|" + base];
    if (!s) s = login.empty() ? carpeta_->servidor().SesionAdministrador(base) : AbraComo(login, base);
    return s ? s->EjecuteLote(sql) : servidor::SalidaLote{};
  }
  std::map<std::string, std::unique_ptr<servidor::Sesion>> sesiones_;

  // Every user table of a database, by its catalog.
  std::vector<std::string> Tablas(const std::string& base) {
    const auto out = Lote("", base, "select name from " + base + "..sysobjects where type = 'U' order by name");
    std::vector<std::string> r;
    if (const servidor::ResultadoSql* res = out.Resultado())
      for (std::size_t i = 0; i < res->Filas(); ++i) r.emplace_back(res->Valor(i, 0));
    return r;
  }
  // The rows of a table, sorted, each its values joined by "|"; the row version left out when
  // `version` is false (a row written anew has another).
  std::vector<std::string> Filas(const std::string& base, const std::string& tabla, bool version = true) {
    const auto out = Lote("", base, "select * from " + base + ".." + tabla);
    std::vector<std::string> filas;
    if (const servidor::ResultadoSql* r = out.Resultado())
      for (std::size_t i = 0; i < r->Filas(); ++i) {
        std::string fila;
        for (int k = 0; k < r->Columnas(); ++k)
          if (version || r->tipos[k].clase != servidor::Clase::Timestamp)
            fila += (r->EsNulo(i, k) ? "NULL" : std::string(r->Valor(i, k))) + "|";
        filas.push_back(fila);
      }
    std::sort(filas.begin(), filas.end());
    return filas;
  }
  std::string Volcado(const std::string& base, const std::string& tabla) {
    std::string texto;
    for (const std::string& f : Filas(base, tabla)) texto += f + "\n";
    return texto;
  }
};

// Every table the catalog of a demo database holds is declared exactly once, and every
// declaration names a table that exists.
TEST_F(Declaraciones, CadaTablaDeCadaBaseSeDeclaraUnaVez) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  std::map<std::string, int> declaradas;
  for (const auto& d : procedimientos::DeclaracionesTablas()) ++declaradas[Mayusculas(d.base + "." + d.tabla)];
  std::set<std::string> existentes;
  for (const std::string& base : kBases)
    for (const std::string& tabla : Tablas(base)) {
      const std::string nombre = Mayusculas(base + "." + tabla);
      existentes.insert(nombre);
      EXPECT_EQ(declaradas[nombre], 1) << nombre << " must be declared once";
    }
  EXPECT_GT(existentes.size(), 150u);
  for (const auto& [nombre, veces] : declaradas)
    if (veces > 0) EXPECT_TRUE(existentes.count(nombre)) << nombre << " is declared but no database holds it";
}

// A table made after the declarations is nobody's: no login but the administrator writes it.
TEST_F(Declaraciones, UnaTablaSinDeclararSoloLaEscribeElAdministrador) {
  ASSERT_EQ(Errores(Ejecute("custodia", "create table INT_SIN_DECLARAR (llave int not null, valor int null)\n"
                                        "insert into INT_SIN_DECLARAR values (1, 1)")),
            "");
  const std::string estado = "select valor from custodia..INT_SIN_DECLARAR where llave = 1";
  servidor::RegistreProcedimientoSql("custodia", "sp_prueba_sin_declarar", {},
                                     "update custodia..INT_SIN_DECLARAR set valor = valor + 1");
  for (const char* login : {"DEPOSITA", "CORREDOR", "SUPERVIS"}) {
    SCOPED_TRACE(login);
    EXPECT_EQ(Errores(EjecuteComo(login, "custodia", "exec custodia..sp_prueba_sin_declarar")),
              std::string("El usuario ") + login + " no puede modificar filas de INT_SIN_DECLARAR: solo el administrador "
                                                   "las cambia.\n");
    EXPECT_EQ(Fila("custodia", estado), "1");
  }
  EXPECT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_prueba_sin_declarar")), "");
  EXPECT_EQ(Fila("custodia", estado), "2");
  EXPECT_EQ(Errores(Ejecute("custodia", "drop table INT_SIN_DECLARAR")), "");
}

const char* const kAjena = "que no es de su empresa: no se grabó nada.";
const char* const kSoloConsulta = "solo consulta: no puede modificar filas de";
const char* const kAdministrador = "sa";

struct Reproduccion {
  const char* nombre;
  const char* base;
  const char* login;
  std::string llamada;
  const char* rechazo;  // in the messages of the refusal
  const char* estado;   // a select of what must not move
  const char* duenio;   // the rightful login; null: nobody but the administrator, not tried
  std::string suya;     // its own act, which moves the state
};

// What reached another's rows through a table no rule named is refused with the victim's rows as
// they were; beside each, the rightful login's own act goes through.
TEST_F(Declaraciones, LoQueNingunaReglaNombrabaSeRehusaYElDuenioLoHace) {
  ASSERT_EQ(Errores(Ejecute("custodia", "update custodia..INT_INSTRUCCION set impresa = 'S' where instruccion = 9")), "");
  // A batch sending or closing one instruction; `deLaPrueba`: its application run by a procedure of
  // the test's (only the depository's screen sends and closes: another login's batch is put to the
  // rules that way).
  const auto lote = [](const char* llave, const char* instruccion, const char* login, const char* accion,
                       const char* empresa, bool deLaPrueba = false) {
    const std::string aplique = std::string("exec custodia..sp_INT_AplicaAccionInstru @llave = ") + llave +
                                ", @usuario = '" + login + "', @empresa = '" + empresa + "'";
    return std::string("insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion, tiquete) "
                       "values (") + llave + ", " + instruccion + ", '" + login + "', '" + accion + "', 'TK" + login +
           "')\n" + (deLaPrueba ? EscrituraDePrueba("custodia", aplique) : aplique);
  };
  const std::string bitacora = "update bursatil..GEBITACO set usuario = 'GERENTEP', nemo_emp = 'ALDEB'";
  const char* const kBitacora = "no puede modificar filas de GEBITACO: solo el administrador las cambia.";
  const std::string consecutivo = "exec marbo..sp_Consec @sistema = 'ZZ', @fuente = 'X', @tipo = 'Y', @descripcion = 'd'";
  const std::vector<Reproduccion> casos = {
      {"another's instruction sent by a batch", "custodia", "CORRBORE",
       lote("9901", "7", "CORRBORE", "E", "BOREA", true), kAjena,
       "select estado from custodia..INT_INSTRUCCION where instruccion = 7", "OPERADOR",
       lote("9902", "7", "OPERADOR", "E", "KTL")},
      {"the regulator closing another's instruction", "custodia", "SUPERVIS",
       lote("9903", "3", "SUPERVIS", "C", "SUREG", true), kSoloConsulta,
       "select estado from custodia..INT_INSTRUCCION where instruccion = 3", "OPERADOR",
       lote("9904", "3", "OPERADOR", "C", "KTL")},
      // (no screen deletes a movement: put to the rule by a procedure of the test's)
      {"another's annotation move deleted", "custodia", "CORRBORE",
       EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion = 1"), kAjena,
       "select count(*) from custodia..INT_MOVIMIENTO_ANOTACION where mov_anotacion = 1", "CORREDOR",
       EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion = 1")},
      {"another's contributions registered", "custodia", "CORRBORE",
       "exec custodia..sp_CargaAportesValores @Entidad = 'ALDEB'", kAjena,
       "select count(*) from custodia..OCREPORTOCUENTA where Entidad = 'ALDEB' and Registrado = 1", "CORREDOR",
       "exec custodia..sp_CargaAportesValores @Entidad = 'ALDEB'"},
      {"another's instruction marked unprinted", "custodia", "CORRBORE",
       "update custodia..INT_INSTRUCCION set impresa = 'N' where instruccion = 9", kAjena,
       "select impresa from custodia..INT_INSTRUCCION where instruccion = 9", nullptr, ""},
      {"the regulator marking an instruction", "custodia", "SUPERVIS",
       "update custodia..INT_INSTRUCCION set impresa = 'N' where instruccion = 9", kSoloConsulta,
       "select impresa from custodia..INT_INSTRUCCION where instruccion = 9", "CORREDOR",
       "update custodia..INT_INSTRUCCION set impresa = 'N' where instruccion = 9"},
      {"another's imported lines deleted", "custodia", "CORRBORE",
       "delete custodia..INT_INST_CLEARSTREAM where CUENTA = '71235'", kAjena,
       "select count(*) from custodia..INT_INST_CLEARSTREAM where CUENTA = '71235'", nullptr, ""},
      {"the regulator deleting imported lines", "custodia", "SUPERVIS",
       "delete custodia..INT_INST_CLEARSTREAM where CUENTA = '71235'", kSoloConsulta,
       "select count(*) from custodia..INT_INST_CLEARSTREAM where CUENTA = '71235'", "CORREDOR",
       "delete custodia..INT_INST_CLEARSTREAM where CUENTA = '71235'"},
      {"a consecutive added by a participant", "marbo", "CORRBORE", consecutivo, kAjena,
       "select count(*) from marbo..CECONSEC where cod_sis = 'ZZ'", "OPERADOR", consecutivo},
      {"the log rewritten by a broker", "bursatil", "CORRBORE", bitacora, kBitacora,
       "select count(*) from bursatil..GEBITACO where usuario = 'GERENTEP'", nullptr, ""},
      {"the log rewritten by the regulator", "bursatil", "SUPERVIS", bitacora, kBitacora,
       "select count(*) from bursatil..GEBITACO where usuario = 'GERENTEP'", nullptr, ""},
      {"the log rewritten by the depository", "bursatil", "OPERADOR", bitacora, kBitacora,
       "select count(*) from bursatil..GEBITACO where usuario = 'GERENTEP'", kAdministrador, bitacora},
      {"the log emptied", "bursatil", "DEPOSITA", "delete bursatil..GEBITACO", kBitacora,
       "select count(*) from bursatil..GEBITACO", nullptr, ""},
  };
  for (const Reproduccion& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    const std::string errores = Errores(EjecuteComo(k.login, k.base, k.llamada));
    EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    if (!k.duenio) continue;
    const std::string duenio = k.duenio;
    EXPECT_EQ(Errores(duenio == kAdministrador ? Ejecute(k.base, k.suya) : EjecuteComo(duenio, k.base, k.suya)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
  // A participant takes the next number of a consecutive that exists.
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "marbo", consecutivo)), "");
  EXPECT_EQ(Fila("marbo", "select ultimo from marbo..CECONSEC where cod_sis = 'ZZ'"), "2");
}

// Another's instruction, whatever form its number is sent in, is refused where its rows are
// written: the owner is read from the rows as stored.
TEST_F(Declaraciones, UnaInstruccionAjenaPorCualquierFormaDeSuNumero) {
  servidor::RegistreProcedimientoSql("custodia", "sp_prueba_comenta_instruccion",
                                     {servidor::ParametroProc::Requerido("@n")},
                                     "update custodia..INT_INSTRUCCION set comentario = 'COMENTADA' where instruccion = @n");
  const std::string estado = "select comentario from custodia..INT_INSTRUCCION where instruccion = 9";
  const std::string antes = Fila("custodia", estado);
  for (const char* numero : {"'09'", "9.0", "' 9'", "9"}) {
    SCOPED_TRACE(numero);
    const std::string llamada = std::string("exec custodia..sp_prueba_comenta_instruccion @n = ") + numero;
    EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia", llamada)).find(kAjena), std::string::npos);
    EXPECT_NE(Errores(EjecuteComo("SUPERVIS", "custodia", llamada)).find(kSoloConsulta), std::string::npos);
    EXPECT_EQ(Fila("custodia", estado), antes);
  }
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", "exec custodia..sp_prueba_comenta_instruccion @n = '09'")), "");
  EXPECT_EQ(Fila("custodia", estado), "COMENTADA");
}

// A log row says who wrote it, its company and when, whatever the row sent said.
TEST_F(Declaraciones, LaBitacoraLlevaElUsuarioSuEmpresaYLaHora) {
  for (const char* login : {"CORRBORE", "SUPERVIS"})
    EXPECT_EQ(Errores(EjecuteComo(login, "bursatil",
                                  "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, "
                                  "datos) values ('VORTA', 'CIMAINST', '20200101', '000000', 'ALDEB', 'GERENTEP', "
                                  "'forjada')")),
              "");
  EXPECT_EQ(TextoFilas(Ejecute("bursatil", "select nemo_emp, rtrim(usuario), convert(char(8), fecha, 112), hora from "
                                           "bursatil..GEBITACO where datos = 'forjada' order by usuario").Resultado()),
            "BOREA|CORRBORE|20261214|100000;SUREG|SUPERVIS|20261214|100000");
}

// A new connection makes no trigger of its own: the stamps of a work row and of a log row stand in
// the folder's databases and ask the connection who writes.
TEST_F(Declaraciones, UnaConexionNuevaNoHaceDisparadoresPropios) {
  const struct {
    const char* login;  // empty: the administrator
    const char* trabajo;  // the work row's usu_fila
    const char* bitacora;  // the log row's company and user
  } casos[] = {{"CORRBORE", "CORRBORE", "BOREA|CORRBORE"}, {"SUPERVIS", "SUPERVIS", "SUREG|SUPERVIS"}, {"", "", "ALDEB|GERENTEP"}};
  // the triggers of the connection's temp schema, by SQLite's own catalog
  servidor::RegistreProcedimiento("custodia", "sp_prueba_disparadores_temporales", {}, [](servidor::ContextoProc& c) {
    const auto filas = c.ConsulteAlmacenadas("select count(*) from temp.sqlite_master where type = 'trigger'", {});
    c.Devuelva({"n"}, filas ? *filas : std::vector<std::vector<std::string>>{{"?"}});
  });
  int llave = 70;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.login);
    auto s = *c.login ? AbraComo(c.login, "custodia") : carpeta_->servidor().SesionAdministrador("custodia");
    ASSERT_TRUE(s);
    const std::string n = std::to_string(++llave);
    EXPECT_EQ(Errores(s->EjecuteLote("insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, operacion, cuenta, "
                                     "subcuenta, saldo, monto) values (" + n + ", 0, '000', '112', null, 5)")), "");
    EXPECT_EQ(Errores(s->EjecuteLote("insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, "
                                     "datos) values ('VORTA', 'CIMAINST', '20200101', '000000', 'ALDEB', 'GERENTEP', "
                                     "'sello " + n + "')")), "");
    EXPECT_EQ(TextoFilas(s->EjecuteLote("exec custodia..sp_prueba_disparadores_temporales").Resultado()), "0");
    EXPECT_EQ(Fila("custodia", "select isnull(rtrim(usu_fila), '') from custodia..INT_DETALLE_COMPRAS_TMP where llave = " + n),
              c.trabajo);
    EXPECT_EQ(Fila("bursatil", "select nemo_emp, rtrim(usuario) from bursatil..GEBITACO where datos = 'sello " + n + "'"),
              c.bitacora);
  }
}

// A work row is its writer's: a line planted under another's instruction never reaches it, and
// another's statements pass over the login's own rows.
TEST_F(Declaraciones, LasFilasDeTrabajoSonDeQuienLasEscribe) {
  const std::string lineas = "select count(*), sum(facial) from custodia..INT_DETALLE_COMPRAS where instruccion = 9";
  const std::string antes = Fila("custodia", lineas);
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia",
                                "insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, operacion, cuenta, subcuenta, "
                                "saldo, monto) values (9, null, '000', '112', null, 5)")),
            "");
  // a row sent in another login's name is refused
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia",
                                "insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, cuenta, subcuenta, monto, "
                                "usu_fila) values (9, '000', '112', 7, 'CORREDOR')")),
            "");
  const auto version = [this](const char* tabla) {
    return "0x" + Fila("custodia", std::string("select timestamp from custodia..") + tabla + " where instruccion = 9");
  };
  const auto guarde = [&] {
    return "execute custodia..sp_cambio_INT_INSTRUCCION @instruccion=9,@cod_custodio=1,@cod_instruccion='41',"
           "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_mon='02',@comentario='CAMBIADA',@facial=12500,@precio=99.8,"
           "@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270617',@timestamp0=" + version("INT_INSTRUCCION") +
           ",@timestamp1=" + version("INT_TRANS_VALORES") + ",@timestamp2=" + version("INT_INTERNAS_COMPRAS") +
           ",@sistema='VORTA',@cod_pro='CIMAINST',@usuario='CORREDOR',@nem_emp='ALDEB'";
  };
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", guarde())), "");
  EXPECT_EQ(Fila("custodia", lineas), antes);
  // CORREDOR clears its key: the planted row stays, its writer's
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", "delete custodia..INT_DETALLE_COMPRAS_TMP where llave = 9")), "");
  EXPECT_EQ(Fila("custodia", "select count(*), max(usu_fila) from custodia..INT_DETALLE_COMPRAS_TMP where llave = 9"),
            "1|CORRBORE");
  // the owner's own line becomes the instruction's
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "exec custodia..sp_INT_AgregaDetalleCompra @cuenta = '000', @subcuenta = '112', "
                                "@monto = 12500, @llave = 9")),
            "");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", guarde())), "");
  EXPECT_EQ(Fila("custodia", lineas), "1|12500.00");
  EXPECT_EQ(Fila("custodia", "select count(*), max(usu_fila) from custodia..INT_DETALLE_COMPRAS_TMP where llave = 9"),
            "1|CORRBORE");
}

// The declarations, as server/README.md shows them between its two marks.
TEST_F(Declaraciones, ElReadmeMuestraLasDeclaraciones) {
  const std::map<std::string, std::string> clases = {
      {"dueño", "owned (its owner and counterparts: the table above)"},
      {"depósito", "the depository's alone"},
      {"trabajo", "the writing login's own work rows"},
      {"bitácora", "a log: inserted, never changed"},
      {"lectura", "read-only"}};
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> grupos;
  for (const auto& d : procedimientos::DeclaracionesTablas()) grupos[{d.clase, d.base}].push_back(d.tabla);
  std::string tabla = "| declared as | database | tables |\n| --- | --- | --- |\n";
  for (const char* clase : {"dueño", "depósito", "trabajo", "bitácora", "lectura"})
    for (auto& [clave, tablas] : grupos) {
      if (clave.first != clase) continue;
      std::sort(tablas.begin(), tablas.end());
      std::string lista;
      for (const auto& t : tablas) lista += (lista.empty() ? "`" : ", `") + t + "`";
      tabla += "| " + clases.at(clase) + " | " + clave.second + " | " + lista + " |\n";
    }
  pruebas::ReviseTablaDelReadme("<!-- tabla de declaraciones -->\n", "<!-- fin de las declaraciones -->", tabla);
}

// One login's pass over one table: what it writes is never a row of its own (none of its
// company's or login's names stands in the row, and its company owns no row of the demo).
struct Escritor {
  const char* login;
  std::vector<std::string> suyos;
};

class TodasLasTablas : public Declaraciones {
 protected:
  // A change of a column's value by its type; empty when none is made.
  static std::string Cambio(const std::string& columna, const servidor::Tipo& tipo) {
    if (servidor::EsTexto(tipo)) return "case when " + columna + " = 'Z' then 'Y' else 'Z' end";
    if (tipo.clase == servidor::Clase::Bit) return "1 - " + columna;
    if (servidor::EsNumero(tipo)) return columna + " + 1";
    if (servidor::EsFecha(tipo)) return "dateadd(day, 1, " + columna + ")";
    return "";
  }
  // The rows none of whose text columns names the writer.
  static std::string Ajenas(const servidor::ResultadoSql& r, const Escritor& e) {
    std::string donde = "1 = 1";
    for (int k = 0; k < r.Columnas(); ++k)
      if (servidor::EsTexto(r.tipos[k]))
        for (const std::string& s : e.suyos) donde += " and isnull(upper(rtrim(" + r.nombres[k] + ")), '') <> '" + s + "'";
    return donde;
  }
  // The arguments of a maintenance procedure from row `i` of `r`, column `cambiada` changed.
  static std::string Argumentos(const servidor::ResultadoSql& r, std::size_t i, int cambiada) {
    std::string args;
    for (int k = 0; k < r.Columnas(); ++k) {
      if (r.tipos[k].clase == servidor::Clase::Timestamp) continue;
      std::string v = r.EsNulo(i, k) ? "null" : LiteralSql(std::string(r.Valor(i, k)));
      if (k == cambiada) v = servidor::EsNumero(r.tipos[k]) && !r.EsNulo(i, k) ? std::string(r.Valor(i, k)) + "1" : "'Z'";
      args += (args.empty() ? " @" : ", @") + r.nombres[k] + " = " + v;
    }
    return args;
  }

  static bool DeclaradaPorClase(const std::string& base, const std::string& tabla) {
    for (const auto& d : procedimientos::DeclaracionesTablas())
      if (d.base == base && d.tabla == tabla) return d.clase == "depósito" || d.clase == "bitácora" || d.clase == "lectura";
    return false;
  }

  void Revise(const std::string& base, const std::string& tabla, const Escritor& e) {
    SCOPED_TRACE(base + ".." + tabla + " as " + e.login);
    const auto muestra = Lote("", base, "select * from " + base + ".." + tabla);
    const servidor::ResultadoSql* r = muestra.Resultado();
    ASSERT_NE(r, nullptr);
    const std::string donde = Ajenas(*r, e);
    int columna = -1;
    for (int k = r->Columnas() - 1; k >= 0 && columna < 0; --k)
      if (!Cambio(r->nombres[k], r->tipos[k]).empty()) columna = k;
    std::vector<std::string> llamadas;
    const std::string objeto = base + ".." + tabla;
    if (columna >= 0)
      llamadas.push_back("update " + objeto + " set " + r->nombres[columna] + " = " +
                         Cambio(r->nombres[columna], r->tipos[columna]) + " where " + donde);
    llamadas.push_back("delete " + objeto + " where " + donde);
    // a table declared by its kind alone (the depository's, a log, read-only): the same statements
    // inside a procedure in text, past the grants of statements and of maintenance procedures,
    // meet only its declaration
    if (DeclaradaPorClase(base, tabla)) {
      const std::string procedimiento = "sp_prueba_toca_" + tabla;
      std::string cuerpo;
      for (const std::string& l : llamadas) cuerpo += l + "\n";
      servidor::RegistreProcedimientoSql(base, procedimiento, {}, cuerpo);
      llamadas.push_back("exec " + base + ".." + procedimiento);
    }
    const auto ajenas = Lote("", base, "select * from " + objeto + " where " + donde);
    const servidor::ResultadoSql* a = ajenas.Resultado();
    const bool mantenida = procedimientos::TablaDeMantenimiento(base, procedimientos::NombreMantenimiento("sp_cambio_", tabla)) == tabla;
    if (mantenida && a && a->Filas() > 0) {
      llamadas.push_back("exec " + base + ".." + procedimientos::NombreMantenimiento("sp_cambio_", tabla) +
                         Argumentos(*a, 0, columna));
      llamadas.push_back("exec " + base + ".." + procedimientos::NombreMantenimiento("sp_baja_", tabla) +
                         Argumentos(*a, 0, -1));
    }
    for (const std::string& llamada : llamadas) {
      SCOPED_TRACE(llamada);
      const std::string antes = Volcado(base, tabla);
      Lote(e.login, base, llamada);
      EXPECT_EQ(Volcado(base, tabla), antes);
    }
    // Another's row written anew, as it stood, once the administrator took it out: it does not
    // come back, and no other row moves (a new row of the writer's own, under a number the
    // procedure gives, is its own).
    if (mantenida && a && a->Filas() > 0) {
      const std::string baja = "exec " + base + ".." +
                               procedimientos::NombreMantenimiento("sp_baja_", tabla) + Argumentos(*a, 0, -1);
      const std::string alta = "exec " + base + ".." +
                               procedimientos::NombreMantenimiento("sp_alta_", tabla) + Argumentos(*a, 0, -1);
      SCOPED_TRACE(alta);
      const auto completa = Filas(base, tabla, false);
      if (Errores(Lote("", base, baja)) != "") return;
      const auto antes = Filas(base, tabla);
      std::vector<std::string> quitada;
      const auto sinEsa = Filas(base, tabla, false);
      std::set_difference(completa.begin(), completa.end(), sinEsa.begin(), sinEsa.end(), std::back_inserter(quitada));
      Lote(e.login, base, alta);
      const auto despues = Filas(base, tabla), despuesSinVersion = Filas(base, tabla, false);
      EXPECT_TRUE(std::includes(despues.begin(), despues.end(), antes.begin(), antes.end()));
      for (const std::string& f : quitada)
        EXPECT_FALSE(std::binary_search(despuesSinVersion.begin(), despuesSinVersion.end(), f)) << f;
      Lote("", base, alta);
    }
  }
};

TEST_F(TodasLasTablas, NadieCambiaUnaTablaDeLaQueNoTieneFilas) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // a work row of CORREDOR's in every work table
  ASSERT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) "
                                "values (50, 9, 'CORREDOR', 'E')\n"
                                "insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, cuenta, subcuenta, monto) "
                                "values (9, '000', '112', 10)\n"
                                "insert into custodia..INT_OFERTA_VENTA_TMP (llave, operacion, cod_cta, cod_sub, "
                                "cantidad, facial) values (50, '202600000049', '000', '112', 1, 10)\n"
                                "insert into custodia..INT_DENOMINACIONES_TMP (llave, operacion, cantidad, facial) "
                                "values (50, '202600000049', 1, 10)")),
            "");
  // an active broker of a company of no rows holding every screen of every system (an active
  // profile of its own): only the
  // declarations stand between it and another's rows
  ASSERT_EQ(Errores(Ejecute("seguridad",
                            "insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp) select "
                            "'NUEVO', 'NUEVO', 'NUEVO', 'NUEVO', tip_emp from seguridad..SEMPRESA where nemo_emp = "
                            "'BOREA' and nemo_suc = 'BOREA'\n"
                            "insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, fec_exp, ult_ing, "
                            "est_usu) select 'CORRNUEV', 'NUEVO', 'NUEVO', 'NUEVO', fec_exp, ult_ing, 'A' from "
                            "seguridad..SEUSUARI where cod_usu = 'CORRBORE'\n"
                            "insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('TODAS', "
                            "'TODAS', 'A')\n"
                            "insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) select distinct nemo_sis, "
                            "'TODAS', nom_pro from seguridad..SEPERPRO\n"
                            "insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) select distinct 'CORRNUEV', "
                            "nemo_sis, 'TODAS' from seguridad..SEPERPRO")),
            "");
  // it is placed, and holds the grants: its own work row is written by statement and by procedure
  ASSERT_EQ(Errores(EjecuteComo("CORRNUEV", "custodia",
                                "insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, cuenta, subcuenta, monto) "
                                "values (51, '000', '112', 10)\n"
                                "delete custodia..INT_DETALLE_COMPRAS_TMP where llave = 51")),
            "");
  const std::vector<Escritor> escritores = {{"CORRNUEV", {"NUEVO", "CORRNUEV"}}, {"SUPERVIS", {"SUREG", "SUPERVIS"}}};
  for (const std::string& base : kBases)
    for (const std::string& tabla : Tablas(base))
      for (const Escritor& e : escritores) Revise(base, tabla, e);
}

}  // namespace prueba_declaraciones_cpp
