// Every column of every owned table is declared once beside its owner, and the declarations of
// derived figures, states and references hold after every request on the demo data, whatever path
// wrote the rows: a procedure, a generic maintenance procedure, a granted plain statement.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Servidor.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaDeclaraciones.h"
#include "server/reglas/ReglaPropiedad.h"

namespace prueba_declaraciones_columnas_cpp {

using procedimientos::Mayusculas;

class DeclaracionesColumnas : public pruebas::PruebaConCarpeta {
 protected:
  // The columns of a table by the server's own catalog, in capitals; the row version aside.
  std::set<std::string> Columnas(const std::string& base, const std::string& tabla) {
    const auto out = Ejecute(base, "select * from " + base + ".." + tabla + " where 1 = 0");
    std::set<std::string> r;
    if (const servidor::ResultadoSql* res = out.Resultado())
      for (int k = 0; k < res->Columnas(); ++k)
        if (res->tipos[k].clase != servidor::Clase::Timestamp) r.insert(Mayusculas(res->nombres[k]));
    return r;
  }
};

// Every column of every owned table the demo's catalog holds is declared exactly once, and every
// declaration names a column that exists.
TEST_F(DeclaracionesColumnas, CadaColumnaDeCadaTablaPropiaSeDeclaraUnaVez) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  std::map<std::string, int> declaradas;
  for (const auto& c : procedimientos::DeclaracionesColumnas())
    ++declaradas[Mayusculas(c.base + "." + c.tabla + "." + c.columna)];
  std::set<std::string> existentes;
  int tablas = 0;
  for (const auto& t : procedimientos::DeclaracionesTablas()) {
    if (t.clase != "dueño") continue;
    ++tablas;
    const auto columnas = Columnas(t.base, t.tabla);
    EXPECT_FALSE(columnas.empty()) << t.base << ".." << t.tabla;
    for (const std::string& c : columnas) {
      const std::string nombre = Mayusculas(t.base + "." + t.tabla + "." + c);
      existentes.insert(nombre);
      EXPECT_EQ(declaradas[nombre], 1) << nombre << " must be declared once";
    }
  }
  EXPECT_GT(tablas, 80);
  for (const auto& [nombre, veces] : declaradas)
    if (veces > 0) EXPECT_TRUE(existentes.count(nombre)) << nombre << " is declared but no table holds it";
}

// The demo's rows hold every declaration of a derived figure and of a reference.
TEST_F(DeclaracionesColumnas, LasFilasDeLaDemoCumplenLasDeclaraciones) {
  servidor::RegistreProcedimiento("custodia", "sp_prueba_revise_declaraciones", {}, [](servidor::ContextoProc& c) {
    c.Devuelva({"mensaje"}, {{procedimientos::RevisionDeclaraciones(c)}});
  });
  EXPECT_EQ(Fila("custodia", "exec custodia..sp_prueba_revise_declaraciones"), "");
}

}  // namespace prueba_declaraciones_columnas_cpp
