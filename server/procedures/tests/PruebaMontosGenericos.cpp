// Every amount column of every owned table of the demo, sent by the row's owner to the table's
// generic change procedure (its name cut at 30 characters) half a cent off, is refused and the row
// stays as it was: with the amount message, the procedure's parameter carrying the column's type.
// A table no screen maintains answers its owner as no procedure (only the administrator and the
// server's own procedures call it): the administrator's call meets the same amount message.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Procedimientos.h"
#include "server/Servidor.h"
#include "server/dialect/Lexico.h"
#include "server/procedures/CatalogoTablas.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaPropiedad.h"

namespace prueba_montos_genericos_cpp {

using procedimientos::LiteralSql;
using servidor::NumeroExacto;

// A stored row of base.TABLA with `columna` not null: its rowid, its owners (by the table of
// owners), its key's values and the amount, as stored; or of the rowid @fila, its amount.
void FilaConMonto(servidor::ContextoProc& c) {
  const std::string tabla = c.Arg("@base").Texto() + "." + c.Arg("@tabla").Texto();
  const std::string columna = c.Arg("@columna").Texto();
  if (!c.Arg("@fila").EsNulo()) {
    const auto monto = c.ConsulteAlmacenadas("select " + columna + " from " + tabla + " where rowid = ?1", c.Arg("@fila"));
    c.Devuelva({"monto"}, monto ? *monto : std::vector<std::vector<std::string>>{});
    return;
  }
  const auto fila = c.ConsulteAlmacenadas("select rowid, " + c.Arg("@llave").Texto() + ", " + columna + " from " + tabla +
                                              " where " + columna + " is not null order by rowid limit 1",
                                          servidor::Valor::Nulo());
  if (!fila || fila->empty()) return c.Devuelva({"rowid"}, {});
  const auto duenios = c.ConsulteAlmacenadas(
      procedimientos::DueniosDeFilas(c.Arg("@base").Texto(), c.Arg("@tabla").Texto(), "rowid"),
      servidor::Valor::DeTexto(fila->front().front()));
  std::vector<std::string> respuesta = fila->front();
  respuesta.insert(respuesta.begin() + 1, duenios && !duenios->empty() ? duenios->front().at(1) : std::string());
  std::vector<std::string> nombres(respuesta.size(), "v");
  c.Devuelva(nombres, {respuesta});
}

// Whether the procedure takes every one of `columnas` (a name cut at 30 characters may be another
// table's: the movement lines' custody change is the coupons' name).
bool Toma(const std::string& base, const std::string& nombre, const std::vector<std::string>& columnas) {
  const servidor::Procedimiento* p = servidor::BusqueProcedimiento(base, nombre);
  if (!p) return false;
  for (const std::string& c : columnas) {
    bool esta = false;
    for (const auto& par : p->parametros) esta = esta || servidor::dialecto::IgualesSinCaso(par.nombre, "@" + c);
    if (!esta) return false;
  }
  return true;
}

class MontosGenericos : public pruebas::PruebaConCarpeta {
 protected:
  static void SetUpTestSuite() {
    PruebaConCarpeta::SetUpTestSuite();
    servidor::RegistreProcedimiento("custodia", "sp_prueba_fila_con_monto",
                                    procedimientos::Opcionales({"@base", "@tabla", "@columna", "@llave", "@fila"}),
                                    FilaConMonto);
  }

  // A batch of `login` on its one connection, opened once and held as a program holds its own.
  servidor::SalidaLote Como(const std::string& login, const std::string& sql) {
    auto& s = sesiones_[login];
    if (!s) s = AbraComo(login, "custodia");
    return s ? s->EjecuteLote(sql) : servidor::SalidaLote{};
  }

  // The login that writes for each company: its first user; the depository's for rows nobody
  // else owns, a participant's for rows anybody may write.
  std::map<std::string, std::string> Escritores() {
    std::map<std::string, std::string> r;
    const auto out = Ejecute("seguridad", "select u.nemo_emp, min(u.cod_usu), max(e.tip_emp) from seguridad..SEUSUARI u, "
                                          "seguridad..SEMPRESA e where e.nemo_emp = u.nemo_emp and u.est_usu = 'A' "
                                          "group by u.nemo_emp");
    if (const servidor::ResultadoSql* res = out.Resultado())
      for (std::size_t i = 0; i < res->Filas(); ++i) {
        r[procedimientos::SinBlancos(std::string(res->Valor(i, 0)))] = procedimientos::SinBlancos(std::string(res->Valor(i, 1)));
        if (procedimientos::SinBlancos(std::string(res->Valor(i, 2))) == "BOLSA" && !r.count(""))
          r[""] = procedimientos::SinBlancos(std::string(res->Valor(i, 1)));
      }
    r["*"] = r["ALDEB"];
    return r;
  }

  std::map<std::string, std::unique_ptr<servidor::Sesion>> sesiones_;
};

TEST_F(MontosGenericos, CadaMontoDeCadaTablaPropiaConMedioCentavoSeRehusa) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  auto escritores = Escritores();
  std::map<std::pair<std::string, std::string>, bool> propias;
  for (const auto& d : procedimientos::DeclaracionesTablas())
    if (d.clase == "dueño") propias[{d.base, d.tabla}] = true;
  int revisados = 0;
  for (const auto& t : procedimientos::LeaTablasConLlave(carpeta_->servidor())) {
    if (!propias.count({t.base, t.nombre})) continue;
    const std::string cambio = procedimientos::NombreMantenimiento("sp_cambio_", t.nombre);
    if (procedimientos::TablaDeMantenimiento(t.base, cambio) != t.nombre) continue;
    std::string llave;
    for (const auto& k : t.llave) llave += (llave.empty() ? "" : ", ") + k;
    for (const auto& col : t.columnas) {
      if (col.decimal.find(",2)") == std::string::npos) continue;  // the amounts: numeric(p,2)
      std::vector<std::string> enviadas = t.llave;
      enviadas.push_back(col.nombre);
      if (!Toma(t.base, cambio, enviadas)) continue;
      SCOPED_TRACE(t.base + ".." + t.nombre + "." + col.nombre);
      const std::string pregunta = "exec custodia..sp_prueba_fila_con_monto @base=" + LiteralSql(t.base) +
                                   ", @tabla=" + LiteralSql(t.nombre) + ", @columna=" + LiteralSql(col.nombre);
      const auto fila = Ejecute("custodia", pregunta + ", @llave=" + LiteralSql(llave));
      const servidor::ResultadoSql* r = fila.Resultado();
      ASSERT_NE(r, nullptr) << Errores(fila);
      if (r->Filas() == 0) continue;  // the demo holds no such amount
      const std::string duenio =
          procedimientos::SinBlancos(std::string(r->Valor(0, 1)).substr(0, std::string(r->Valor(0, 1)).find(',')));
      ASSERT_TRUE(escritores.count(duenio)) << duenio;
      const NumeroExacto guardado = NumeroExacto::Lea(r->Valor(0, 2 + t.llave.size())).value();
      const NumeroExacto enviado = guardado.AEscala(2) + *NumeroExacto::Lea("0.005");
      std::string llamada = "exec " + t.base + ".." + cambio;
      for (std::size_t k = 0; k < t.llave.size(); ++k)
        llamada += (k ? ", @" : " @") + t.llave[k] + "=" + LiteralSql(std::string(r->Valor(0, 2 + k)));
      llamada += ", @" + col.nombre + "=" + enviado.Texto();
      const std::string monto = pregunta + ", @fila=" + std::string(r->Valor(0, 0));
      const std::string antes = TextoFilas(Ejecute("custodia", monto).Resultado());
      SCOPED_TRACE(escritores[duenio] + ": " + llamada);
      const std::string rehuso = "El monto " + enviado.Normalizado().Texto() + " no es válido: tiene más de dos decimales.\n";
      const std::string delDuenio = Errores(Como(escritores[duenio], llamada));
      EXPECT_EQ(TextoFilas(Ejecute("custodia", monto).Resultado()), antes);
      if (delDuenio != "Could not find stored procedure '" + t.base + ".." + cambio + "'.\n") {
        EXPECT_EQ(delDuenio, rehuso);
      } else {
        EXPECT_EQ(Errores(Ejecute(t.base, llamada)), rehuso);
        EXPECT_EQ(TextoFilas(Ejecute("custodia", monto).Resultado()), antes);
      }
      ++revisados;
    }
  }
  // the demo's amounts, not a handful
  EXPECT_GT(revisados, 40);
}

}  // namespace prueba_montos_genericos_cpp
