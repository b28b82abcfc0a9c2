// Thousands of random and mutated statements: the engine answers each with rows or a message,
// never crashes or hangs, and the session stays usable.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "server/tests/Fixture.h"

using namespace servidor;

namespace {

const char* const kSemillas[] = {
    "select des_ban from marbo..CEBANCAN where nem_ban='BCR'",
    "use custodia select cod_custodio,num_cuenta from INT_PARAMETRO where llave=0",
    "select convert(char(10),e.fec_emi,103) from marbo..CEMISION e where e.cod_emi='CRBCCR0B1234'",
    "select TIPO, NOMINAL=convert(numeric(28,5),NOMINAL) from custodia..INT_INST_CLEARSTREAM",
    "select num_cuenta + ' - ' + nom_cuenta from custodia..INT_CUENTA_CUSTODIO where cod_custodio = 2",
    "update seguridad..SEUSUARI set ult_ing=getdate() from seguridad..SEUSUARI where cod_usu='ANA'",
    "select nem_ban from marbo..CEBANCAN where nem_ban='BCR' union all(\r\n select nem_ban from marbo..CEBANCAN) order by 1",
    "select i.instruccion, en.descripcion from custodia..INT_INSTRUCCION i, custodia..INT_TIPO_INSTRUCCION en "
    "where i.cod_custodio*=en.cod_custodio and i.cod_instruccion*=en.cod_instruccion order by i.instruccion",
    "select nom_acc from marbo..CACCIONI a where exists (select 1 from marbo..CACCIEMI e where e.num_acc=a.num_acc)",
    "select num_ope, con_ope from marbohis..CEOPEDENHIS group by num_ope having fec_asi=max(fec_asi) order by fec_asi",
    "select c.num_ope, sum(c.val_fa) from marbo..CETITULO c group by c.num_ope having sum(c.val_fa-100)>0",
    "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, datos) values ('VORTA','X',getdate(),\"d\")",
    "delete marbo..CEDETITU from marbo..CEDETITU a, marbo..CETITULO b where b.num_ope = a.num_ope",
    "execute custodia..sp_INT_AgregaDetalleCompra @cuenta='001',@subcuenta='002',@monto=100,@llave=null",
    "exec marbo..sp_CUST_fecha_hora 112",
    "select count(*) from master..sysprocesses where upper(program_name)='VORTA' and suser_name(suid)='U'",
    "select nem_ban from marbo..CEBANCAN where nem_ban like 'B[AN]%' and des_ban between 'A' and 'Z'",
    "select right('000' + convert(varchar(3),(convert(int,conse) - 1)),3) from marbo..CETITULO",
    "select isnull(des_cta,''), case when estado = 'A' then 1 else 0 end from marbo..CECUENTA where cod_cta in ('001','003')",
    "select * from custodia..INT_CUSTODIO where 1 = 2",
    "select a.instruccion from custodia..INT_INSTRUCCION a LEFT JOIN custodia..INT_CUSTODIO b on a.cod_custodio = b.cod_custodio",
    "select datediff(dd, fecha, getdate()), dateadd(mm, 1, fecha) from custodia..INT_INSTRUCCION",
};

const char* const kFichas[] = {
    "select", "from", "where", "and", "or", "not", "in", "exists", "(", ")", ",", "=", "*=", "=*", "<>", "!=",
    "+", "-", "*", "/", "%", "'x'", "''", "\"y\"", "1", "0.5", "0x1A", "null", "@x", "@@rowcount", "union",
    "all", "group", "by", "having", "order", "desc", "convert", "char(10)", "getdate()", "isnull", "like",
    "between", "is", "exec", "use", "marbo..CEBANCAN", "custodia..INT_INSTRUCCION", "nem_ban", "a.", "a",
    "update", "set", "delete", "insert", "into", "values", "case", "when", "then", "else", "end", "holdlock",
    "count(*)", "sum", "max", ";", "..", ".", "[", "]", "--", "/*", "*/", "\r\n", "top", "distinct", "as",
};

std::vector<std::string> Fichas(const std::string& s) {
  std::vector<std::string> v;
  std::string actual;
  for (char c : s) {
    if (c == ' ') {
      if (!actual.empty()) v.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) v.push_back(actual);
  return v;
}

std::string Una(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& f : v) s += f + " ";
  return s;
}

TEST(Fuzz, CadaSentenciaRecibeFilasOMensajes) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz");
  auto s = srv->SesionAdministrador("master");
  std::mt19937 azar(20240305);
  const int kCasos = 4000;
  const auto inicio = std::chrono::steady_clock::now();
  int conFilas = 0, conMensajes = 0;
  for (int i = 0; i < kCasos; ++i) {
    std::string sql;
    const int modo = static_cast<int>(azar() % 5);
    if (modo == 0) {
      // random tokens
      std::vector<std::string> v;
      const int n = 1 + static_cast<int>(azar() % 12);
      for (int k = 0; k < n; ++k) v.push_back(kFichas[azar() % std::size(kFichas)]);
      sql = Una(v);
    } else if (modo == 1) {
      // a seed with random bytes changed
      sql = kSemillas[azar() % std::size(kSemillas)];
      const int n = 1 + static_cast<int>(azar() % 4);
      for (int k = 0; k < n && !sql.empty(); ++k) {
        const std::size_t p = azar() % sql.size();
        switch (azar() % 3) {
          case 0: sql.erase(p, 1); break;
          case 1: sql.insert(p, 1, static_cast<char>(32 + azar() % 95)); break;
          default: sql[p] = static_cast<char>(azar() % 256); break;
        }
      }
    } else {
      // a seed with tokens dropped, repeated, swapped or replaced
      auto v = Fichas(kSemillas[azar() % std::size(kSemillas)]);
      const int n = 1 + static_cast<int>(azar() % 3);
      for (int k = 0; k < n && !v.empty(); ++k) {
        const std::size_t p = azar() % v.size();
        switch (azar() % 4) {
          case 0: v.erase(v.begin() + static_cast<long>(p)); break;
          case 1: v.insert(v.begin() + static_cast<long>(p), v[p]); break;
          case 2: std::swap(v[p], v[azar() % v.size()]); break;
          default: v[p] = kFichas[azar() % std::size(kFichas)]; break;
        }
      }
      sql = Una(v);
    }
    SalidaLote out = s->EjecuteLote(sql);
    ASSERT_FALSE(out.ocupado) << sql;
    const bool filas = out.Resultado() != nullptr;
    const bool mensajes = !out.Mensajes().empty();
    if (filas) ++conFilas;
    if (mensajes) ++conMensajes;
    // every batch that is not blank answers with a result or a message
    if (sql.find_first_not_of(" \r\n;") != std::string::npos && out.elementos.empty() && !mensajes) {
      const bool comentario = sql.find("--") != std::string::npos || sql.find("/*") != std::string::npos;
      EXPECT_TRUE(comentario) << "no answer for: " << sql;
    }
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_LT(segundos, 120.0);
  EXPECT_GT(conFilas, 40);
  EXPECT_GT(conMensajes, 1000);
  // still usable
  SalidaLote fin = s->EjecuteLote("select count(*) from marbo..CEMISORE");
  ASSERT_NE(fin.Resultado(), nullptr);
  EXPECT_EQ(fin.Resultado()->Valor(0, 0), "3");
}

TEST(Fuzz, PatronesDeLikeNoExplotan) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_like");
  auto s = srv->SesionAdministrador("marbo");
  const auto inicio = std::chrono::steady_clock::now();
  SalidaLote out = s->EjecuteLote("select count(*) from CEBANCAN where replicate('a', 3000) like '%a%a%a%a%a%a%a%a%a%a%a%a%a%b'");
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "0");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 5.0);
}

TEST(Fuzz, AnidamientoProfundo) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_anidado");
  auto s = srv->SesionAdministrador("marbo");
  std::string sql = "select " + std::string(5000, '(') + "1" + std::string(5000, ')');
  SalidaLote out = s->EjecuteLote(sql);
  ASSERT_FALSE(out.Mensajes().empty());
  EXPECT_EQ(out.Mensajes()[0].numero, 191);
}

}  // namespace
