// Thousands of random and mutated statements: the engine answers each with rows or a message,
// never crashes or hangs, and the session stays usable.
#include <gtest/gtest.h>

#include <pthread.h>

#include <chrono>
#include <functional>
#include <random>
#include <span>

#include "server/tests/Fixture.h"

namespace fuzz_test_cpp {

using namespace servidor;

// Caso picks from this list by a random number modulo its length, so adding or removing an entry
// changes which statements the fixed seeds produce. Adjacent literals with no comma between them
// join into one seed, as in the outer join over INT_INSTRUCCION and INT_TIPO_INSTRUCCION.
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
    "execute custodia..sp_INT_InformeTraDir\r\n @nem_dep     ='BOREA'\r\n,@nem_suc     =null\r\n,@numero_desde=1\r\n"
    ",@numero_hasta=null\r\n,@fecha_desde ='20261201'\r\n,@fecha_hasta =null\r\n,@posicion    =3",
    "select count(*) from master..sysprocesses where upper(program_name)='VORTA' and suser_name(suid)='U'",
    "select nem_ban from marbo..CEBANCAN where nem_ban like 'B[AN]%' and des_ban between 'A' and 'Z'",
    "select right('000' + convert(varchar(3),(convert(int,conse) - 1)),3) from marbo..CETITULO",
    "select isnull(des_cta,''), case when estado = 'A' then 1 else 0 end from marbo..CECUENTA where cod_cta in ('001','003')",
    "select * from custodia..INT_CUSTODIO where 1 = 2",
    "select a.instruccion from custodia..INT_INSTRUCCION a LEFT JOIN custodia..INT_CUSTODIO b on a.cod_custodio = b.cod_custodio",
    "select datediff(dd, fecha, getdate()), dateadd(mm, 1, fecha) from custodia..INT_INSTRUCCION",
    "if @@rowcount = 0 begin select 1 end else begin if 1=1 select 2 else select 3 end",
    "declare @i int select @i = 0 while @i < 3 begin select @i = @i + 1 end select @i",
    "select str(123.456, 2000000000, 99), str(1, -5), str(2.5, 8000, 2)",
    "select convert(datetime, '20240305 1234567890:00:00'), convert(datetime, '9999999999/01/2024')",
    "select 1 where 1=1 and 2=2 or 3=3 and not 4=5 and 1 + 2 + 3 * 4 - 5 = 8",
    "select 'a' + 'b' + 'c' + convert(varchar, 12.345) + cast(1.5 as varchar) + convert(char, 7)",
    "select nem_ban, des_ban into #bancos from marbo..CEBANCAN where nem_ban like '% %' select * from #bancos",
    "set rowcount 2 select nem_ban from marbo..CEBANCAN order by 1 set rowcount 0",
    "create table #t (a int null, b char(3) null) insert #t values (1, ' ') select * from tempdb..#t drop table #t",
};

// The edges of values: date arithmetic beyond datetime's span, round's length, numbers out of
// their column's or variable's range.
const char* const kSemillasLimites[] = {
    "select dateadd(month, -24300, '20241231'), dateadd(dd, 1e309, '20240101'), dateadd(ms, -9223372036854775807, getdate())",
    "select round(1.5, 2147483647), round(2.5, -2147483648), round(123, -2147483648), convert(datetime, 1e10)",
    "declare @t tinyint, @n numeric(5,2) select @t = 300 set @n = 123456.79 select @t = 255 select @t, @n",
    "create table #r (t tinyint null, n numeric(5,2) null) insert #r values (300, 123456.79) update #r set t = t * 99 drop table #r",
};

// Used both for statements made of random tokens and for replacing a token in a seed. Some entries
// are fragments on purpose of form: an open parenthesis, a lone comment opener or a name cut at
// its dot, so unbalanced and unfinished text comes up often.
const char* const kFichas[] = {
    "select", "from", "where", "and", "or", "not", "in", "exists", "(", ")", ",", "=", "*=", "=*", "<>", "!=",
    "+", "-", "*", "/", "%", "'x'", "''", "\"y\"", "1", "0.5", "0x1A", "null", "@x", "@@rowcount", "union",
    "all", "group", "by", "having", "order", "desc", "convert", "char(10)", "getdate()", "isnull", "like",
    "between", "is", "exec", "use", "marbo..CEBANCAN", "custodia..INT_INSTRUCCION", "nem_ban", "a.", "a",
    "update", "set", "delete", "insert", "into", "values", "case", "when", "then", "else", "end", "holdlock",
    "count(*)", "sum", "max", ";", "..", ".", "[", "]", "--", "/*", "*/", "\r\n", "top", "distinct", "as",
    "if", "while", "begin", "str(", "#t", "tempdb..#t", "rowcount", "cast(", "varchar", "char",
};

// Cuts at the space character alone: runs of spaces give no empty tokens, while "\r\n" stays
// inside its token. Quotes get no special treatment, so the literal ' - ' in a seed becomes three
// tokens, a quote, a minus and a quote, which can then be moved apart.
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
  // The last token has no space after it, so it is still pending when the loop ends; without this
  // line "select 1" would give just "select".
  if (!actual.empty()) v.push_back(actual);
  return v;
}

// Leaves a space after the last token as well, and an empty list gives an empty string. After
// Fichas, "a  b" comes back as "a b ", so a token case can differ from its seed in spacing alone.
std::string Una(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& f : v) s += f + " ";
  return s;
}

// A random statement: random tokens, or a seed with bytes or tokens changed.
std::string Caso(std::mt19937& azar, std::span<const char* const> semillas) {
  std::string sql;
  // Modes 0 and 1 have one branch each and 2, 3 and 4 share the last, so about three fifths of the
  // cases are token changes: of 4000, roughly 800 random, 800 with byte changes and 2400 with
  // token changes.
  const int modo = static_cast<int>(azar() % 5);
  if (modo == 0) {
    // random tokens
    std::vector<std::string> v;
    const int n = 1 + static_cast<int>(azar() % 12);
    for (int k = 0; k < n; ++k) v.push_back(kFichas[azar() % std::size(kFichas)]);
    sql = Una(v);
  } else if (modo == 1) {
    // a seed with random bytes changed
    sql = semillas[azar() % semillas.size()];
    // One to four changes, which build on one another. The empty check comes before the draw of p
    // because a modulo by a size of zero is undefined.
    const int n = 1 + static_cast<int>(azar() % 4);
    for (int k = 0; k < n && !sql.empty(); ++k) {
      const std::size_t p = azar() % sql.size();
      // The insertion draws from codes 32 to 126, printable ASCII, while the overwrite may store
      // any byte, zero included. The text must therefore travel as a std::string with its length,
      // since a C string would end at the zero.
      switch (azar() % 3) {
        case 0: sql.erase(p, 1); break;
        case 1: sql.insert(p, 1, static_cast<char>(32 + azar() % 95)); break;
        default: sql[p] = static_cast<char>(azar() % 256); break;
      }
    }
  } else {
    // a seed with tokens dropped, repeated, swapped or replaced
    auto v = Fichas(semillas[azar() % semillas.size()]);
    const int n = 1 + static_cast<int>(azar() % 3);
    for (int k = 0; k < n && !v.empty(); ++k) {
      // Drawn anew on each turn because erasing and repeating change the size; a position kept
      // from the turn before could lie past the end.
      const std::size_t p = azar() % v.size();
      switch (azar() % 4) {
        case 0: v.erase(v.begin() + static_cast<long>(p)); break;
        // The copy goes in front of the original, so "select 1" with p = 0 becomes "select select
        // 1". Passing an element of the same vector is allowed: insert must cope with a reference
        // into itself.
        case 1: v.insert(v.begin() + static_cast<long>(p), v[p]); break;
        // The second position may equal p, in which case the tokens stay as they were.
        case 2: std::swap(v[p], v[azar() % v.size()]); break;
        default: v[p] = kFichas[azar() % std::size(kFichas)]; break;
      }
    }
    sql = Una(v);
  }
  return sql;
}

// All the cases run on one session, so what one batch leaves behind is there for the next, and a
// failure may depend on the cases before it. To reproduce one, keep the seed and the order.
TEST(Fuzz, CadaSentenciaRecibeFilasOMensajes) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz");
  auto s = srv->SesionAdministrador("master");
  // The standard fixes the output of mt19937 for a given seed, and Caso reduces it with a plain
  // modulo instead of a library distribution, so the same statements come up on each run. One
  // extra draw in Caso shifts those that follow.
  std::mt19937 azar(20240305);
  const int kCasos = 4000;
  const auto inicio = std::chrono::steady_clock::now();
  int conFilas = 0, conMensajes = 0;
  for (int i = 0; i < kCasos; ++i) {
    const std::string sql = Caso(azar, kSemillas);
    SalidaLote out = s->EjecuteLote(sql);
    ASSERT_FALSE(out.ocupado) << sql;
    // A batch may count in both totals, for example when one statement gives rows and a later one
    // fails, so the two need not add up to kCasos.
    const bool filas = out.Resultado() != nullptr;
    const bool mensajes = !out.Mensajes().empty();
    if (filas) ++conFilas;
    if (mensajes) ++conMensajes;
    // every batch that is not blank answers with a result or a message
    if (sql.find_first_not_of(" \r\n;") != std::string::npos && out.elementos.empty() && !mensajes) {
      // A mutation can turn the whole text into a comment, which has nothing to answer. Either
      // marker, wherever it stands in the text, is accepted as the reason for the silence.
      const bool comentario = sql.find("--") != std::string::npos || sql.find("/*") != std::string::npos;
      EXPECT_TRUE(comentario) << "no answer for: " << sql;
    }
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // Covers the 4000 batches without the creation of the fixture: 120 seconds allow 30 ms per case
  // on average.
  EXPECT_LT(segundos, 120.0);
  // These floors keep the test from passing when nearly all cases end the same way: more than 1 in
  // 100 must give rows and more than a quarter must give messages.
  EXPECT_GT(conFilas, 40);
  EXPECT_GT(conMensajes, 1000);
  // still usable
  SalidaLote fin = s->EjecuteLote("select count(*) from marbo..CEMISORE");
  // An ASSERT, because the next line dereferences the pointer. No seed or token names CEMISORE, so
  // its three rows are expected to outlast the run; a new seed that writes to that table would
  // upset this count.
  ASSERT_NE(fin.Resultado(), nullptr);
  EXPECT_EQ(fin.Resultado()->Valor(0, 0), "3");
}

// The seeds of the value edges, mutated the same ways: each answers, the session stays usable.
TEST(Fuzz, LimitesDeValoresMutados) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_limites");
  auto s = srv->SesionAdministrador("master");
  std::mt19937 azar(20261214);
  // About a fifth of the 800 cases are random tokens that ignore the seeds; the other 640 or so
  // are spread over four seeds, some 160 mutations of each.
  for (int i = 0; i < 800; ++i) {
    const std::string sql = Caso(azar, kSemillasLimites);
    SalidaLote out = s->EjecuteLote(sql);
    ASSERT_FALSE(out.ocupado) << sql;
    if (sql.find_first_not_of(" \r\n;") != std::string::npos && out.elementos.empty() && out.Mensajes().empty()) {
      EXPECT_TRUE(sql.find("--") != std::string::npos || sql.find("/*") != std::string::npos) << "no answer for: " << sql;
    }
  }
  SalidaLote fin = s->EjecuteLote("select count(*) from marbo..CEMISORE");
  ASSERT_NE(fin.Resultado(), nullptr);
  EXPECT_EQ(fin.Resultado()->Valor(0, 0), "3");
}

// The text has no b, so the pattern cannot match, yet a matcher that goes back to try every split
// among the % signs would face an enormous number of them over 3000 letters. The time limit is
// what catches that; the count alone would come out right in the end.
TEST(Fuzz, PatronesDeLikeNoExplotan) {
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_like");
  auto s = srv->SesionAdministrador("marbo");
  const auto inicio = std::chrono::steady_clock::now();
  SalidaLote out = s->EjecuteLote("select count(*) from CEBANCAN where replicate('a', 3000) like '%a%a%a%a%a%a%a%a%a%a%a%a%a%b'");
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "0");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 5.0);
}

// AddressSanitizer makes every frame several times larger (red zones, no reuse of slots): the
// same depth needs a proportionally larger stack there. GCC says it is on through
// __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kConAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature is tested in an inner #if because a preprocessor without __has_feature cannot parse
// the call, even on the right of a false defined().
constexpr bool kConAsan = true;
#else
constexpr bool kConAsan = false;
#endif
#else
constexpr bool kConAsan = false;
#endif
// The shift multiplies by 1,048,576: 1 MB normally, 16 MB with AddressSanitizer.
constexpr std::size_t kPila = std::size_t{kConAsan ? 16u : 1u} << 20;

// Runs f on a thread with a 1 MB stack, as small as the programs' worker threads may have.
void EnPilaDe1MB(const std::function<void()>& f) {
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  // Checked because a refused size would leave the default stack, often much larger, and the depth
  // tests would then prove little. ASSERT leaves this helper, not the calling test: f does not
  // run, and the caller sees its output still empty.
  ASSERT_EQ(pthread_attr_setstacksize(&atributos, kPila), 0);
  pthread_t hilo;
  // A lambda without captures converts to the plain function pointer that pthread_create takes, so
  // f has to travel through the void pointer. An exception that escaped f here would end the
  // program.
  auto cuerpo = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  // The thread gets the address of f, not a copy; this holds because the join below keeps the
  // function from returning before the thread has finished.
  ASSERT_EQ(pthread_create(&hilo, &atributos, cuerpo, const_cast<std::function<void()>*>(&f)), 0);
  // The join also makes what f wrote, such as the caller's out, visible to the calling thread, and
  // lets one thread at a time use the session.
  pthread_join(hilo, nullptr);
  pthread_attr_destroy(&atributos);
}

// Zero repeats give an empty string; n must not be negative, since the cast would turn it into a
// huge size for reserve. Veces("- ", 3) is "- - - ".
std::string Veces(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

struct Forma {
  const char* nombre;
  std::string sql;
};

// One batch nested or chained past any sensible depth: message 191, the program alive.
TEST(Fuzz, AnidamientoProfundoResponde191) {
  // Nested forms go deep in the text itself. Flat chains such as 1 + 1 + 1 do so in the tree,
  // where each operator takes the whole chain before it as its left operand. The last two forms
  // mix two kinds of 100 repeats: a chain of 100 alone is accepted in AnidamientoRazonableCorre,
  // so the limit must count both kinds together.
  const Forma formas[] = {
      {"parentesis", "select " + Veces("(", 5000) + "1" + Veces(")", 5000)},
      {"if", Veces("if 1=1 ", 5000) + "select 1"},
      {"if_else", Veces("if 1=0 select 0 else ", 5000) + "select 1"},
      {"while", Veces("while 1=0 ", 5000) + "select 1"},
      {"begin_end", Veces("begin ", 5000) + "select 1" + Veces(" end", 5000)},
      {"and", "select 1 where " + Veces("1=1 and ", 100000) + "1=1"},
      {"or", "select 1 where " + Veces("1=0 or ", 100000) + "1=1"},
      {"suma", "select 1" + Veces(" + 1", 100000)},
      {"concatenacion", "select 'a'" + Veces(" + 'a'", 100000)},
      {"producto", "select 1" + Veces(" * 1", 100000)},
      {"not", "select 1 where " + Veces("not ", 5000) + "1=0"},
      {"menos", "select " + Veces("- ", 5000) + "1"},
      {"subconsultas", Veces("select (", 2000) + "select 1" + Veces(")", 2000)},
      {"exists", "select 1 where " + Veces("exists (select 1 where ", 2000) + "1=1" + Veces(")", 2000)},
      {"case", "select " + Veces("case when 1=1 then ", 3000) + "1" + Veces(" end", 3000)},
      {"parentesis_y_cadena", "select " + Veces("(", 100) + "1" + Veces(" + 1", 100) + Veces(")", 100)},
      {"cadena_de_parentesis", "select 1 where " + Veces("(1=1 and ", 100) + "1=1" + Veces(")", 100)},
  };
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_anidado");
  auto s = srv->SesionAdministrador("marbo");
  for (const Forma& f : formas) {
    SalidaLote out;
    // The batch alone runs on the small stack; the checks stay on the test's own thread. The forms
    // share one session, so a refused batch must leave it fit for the next.
    EnPilaDe1MB([&] { out = s->EjecuteLote(f.sql); });
    ASSERT_FALSE(out.Mensajes().empty()) << f.nombre;
    // 191 must be the first message, and no rows may come with it: the batch is refused as a
    // whole, not run up to the deep part.
    EXPECT_EQ(out.Mensajes()[0].numero, 191) << f.nombre;
    EXPECT_EQ(out.Resultado(), nullptr) << f.nombre;
  }
  SalidaLote fin = s->EjecuteLote("select count(*) from CEMISORE");
  ASSERT_NE(fin.Resultado(), nullptr);
  EXPECT_EQ(fin.Resultado()->Valor(0, 0), "3");
}

// What a program may really send stays well within the limit, on the same small stack; the
// deepest trees the limit lets through (a deep first operand, then a long chain) run too.
TEST(Fuzz, AnidamientoRazonableCorre) {
  // Inside this test the name Caso means this struct and hides the function that builds random
  // statements.
  struct Caso {
    const char* nombre;
    std::string sql;
    std::string valor;
  };
  // The values show that the whole depth was run. Zero plus a hundred ones is 100, and 'a' with a
  // hundred more has length 101. In while_anidado the innermost loop takes @i to 3, after which
  // the nine around it find their condition false, so 3 comes out. In if_40 the ifs govern the
  // assignment alone, so the final select gives 1 just when all forty were passed.
  const Caso casos[] = {
      {"and_100", "select count(*) from CEMISORE where " + Veces("nem_emi = nem_emi and ", 100) + "1=1", "3"},
      {"or_100", "select count(*) from CEMISORE where " + Veces("nem_emi = 'x' or ", 100) + "1=1", "3"},
      {"suma_100", "select 0" + Veces(" + 1", 100), "100"},
      {"concatenacion_100", "select len('a'" + Veces(" + 'a'", 100) + ")", "101"},
      {"if_40", "declare @x int select @x = 0 " + Veces("if 1=1 ", 40) + "select @x = 1 select @x", "1"},
      {"begin_40", Veces("begin ", 40) + "select 2" + Veces(" end", 40), "2"},
      {"while_anidado", "declare @i int select @i = 0 " + Veces("while @i < 3 begin ", 10) + "select @i = @i + 1" +
                            Veces(" end", 10) + " select @i", "3"},
      {"parentesis_40", "select " + Veces("(", 40) + "7" + Veces(")", 40), "7"},
      {"subconsultas_10", Veces("select (", 10) + "select 5" + Veces(")", 10), "5"},
  };
  auto srv = pruebas_servidor::CreeServidorFixture("fuzz_razonable");
  auto s = srv->SesionAdministrador("marbo");
  for (const Caso& c : casos) {
    SalidaLote out;
    EnPilaDe1MB([&] { out = s->EjecuteLote(c.sql); });
    // Here a message of whatever severity counts as a failure, unlike in the tests that look for
    // an error number.
    for (const auto& m : out.Mensajes()) ADD_FAILURE() << c.nombre << ": " << m.numero << " " << m.texto;
    const ResultadoSql* r = nullptr;
    // Resultado(n) gives null past the last result set, which ends the loop with r on the last
    // one, where the batches put the value to compare.
    for (std::size_t n = 0; out.Resultado(n); ++n) r = out.Resultado(n);
    ASSERT_NE(r, nullptr) << c.nombre;
    EXPECT_EQ(r->Valor(0, 0), c.valor) << c.nombre;
  }
  // the deepest shapes below the limit: rows or 191, never a crash
  std::vector<std::string> limite;
  // Longer forms are repeated fewer times, by integer division: 149 gives 49 calls of abs, 37 of
  // exists and 74 of the bracketed sum.
  for (int n : {48, 100, 140, 149}) {
    // The space after the minus matters: two together would start a comment and hide the rest of
    // the statement.
    limite.push_back("select " + Veces("- ", n) + "1");
    limite.push_back("select 1 where " + Veces("not ", n) + "1=1");
    limite.push_back("select " + Veces("abs(", n / 3) + "1" + Veces(")", n / 3));
    limite.push_back("select " + Veces("case when 1=1 then ", n / 3) + "1" + Veces(" end", n / 3));
    limite.push_back(Veces("if 1=1 ", n) + "select 1");
    limite.push_back(Veces("begin ", n) + "select 1" + Veces(" end", n));
    limite.push_back("select 1 where " + Veces("exists (select 1 where ", n / 4) + "1=1" + Veces(")", n / 4));
    limite.push_back("select 1" + Veces(" + (1", n / 2) + Veces(")", n / 2));
  }
  for (const auto& sql : limite) {
    SalidaLote out;
    EnPilaDe1MB([&] { out = s->EjecuteLote(sql); });
    // Either outcome is accepted, so the exact limit may move without touching this test, but a
    // batch without rows must say 191; another error fails.
    if (out.Resultado() == nullptr) {
      ASSERT_FALSE(out.Mensajes().empty()) << sql.substr(0, 60);
      EXPECT_EQ(out.Mensajes()[0].numero, 191) << sql.substr(0, 60) << ": " << out.Mensajes()[0].texto;
    }
  }
  // Nine mixes of both depths. The first bracketed operand lies beneath the whole chain of ands,
  // so its depth can add to the chain's, up to 45 and 140, while the last operand hangs near the
  // top. With 2 and 1 the condition would read ((1=1)) and 1=1 and ((1=1)).
  for (int parentesis : {10, 30, 45}) {
    for (int cadena : {50, 100, 140}) {
      const std::string sql = "select 1 where " + Veces("(", parentesis) + "1=1" + Veces(")", parentesis) +
                              Veces(" and 1=1", cadena) + " and " + Veces("(", parentesis) + "1=1" + Veces(")", parentesis);
      SalidaLote out;
      EnPilaDe1MB([&] { out = s->EjecuteLote(sql); });
      if (out.Resultado() == nullptr) {
        ASSERT_FALSE(out.Mensajes().empty()) << parentesis << " " << cadena;
        EXPECT_EQ(out.Mensajes()[0].numero, 191) << parentesis << " " << cadena;
      }
    }
  }
}

}  // namespace fuzz_test_cpp
