// The registry books, holders' statements and issuers' movement lists (see LibrosRegistro.h).
#include "server/procedures/LibrosRegistro.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/CalculoFechas.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {

namespace libros_registro_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using Filas = std::vector<std::vector<std::string>>;

// A char column's value without its padding.
std::string Recorte(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  // Only blanks on the right go: "AB  " becomes "AB", and a value of blanks alone becomes empty.
  return texto;
}

// A count of shares read exactly, to the unit; 0 when empty or no number.
long long Entero(const std::string& texto) { return std::stoll(MontoGuardado(texto).Texto(0)); }

// One issue with its figures still as the text the query gave; Entero reads the counts when they
// are added up. Emisiones fills it by position, so the order of these members has to match the
// order of its list.
struct EmisionLibro {
  std::string emisor, instrumento, serie, nombreEmisor, emitidas, noDesmaterializadas, nominal, moneda, nombreMoneda;
};

// The issues of the origin that the filter arguments leave (issuer, emission and instrument,
// ISIN, currency). A participant's are its own (FijeLecturaPropia): with no issuer named it reads
// no other issuer's book.
std::vector<EmisionLibro> Emisiones(ContextoProc& c, const std::string& origen, const std::string& serie,
                                    const std::string& instrumento, bool conMoneda) {
  // Has to run before the query below, whose condition on @_lee limits the rows to one issuer, or
  // to none in particular when it is null.
  FijeLecturaPropia(c);
  // The origin goes in as a literal, while serie and instrumento are names of parameters, such as
  // "@emision" or "@instru", because the calling procedures name them differently. The instrument
  // filters only together with a series. An issue without a row in ACC_EMISION stays in the list
  // with zeros, thanks to the left join.
  std::string sql =
      "select e.nem_emi, e.nem_ins, e.cod_emi, r.nom_emi, isnull(x.emitidas, 0), isnull(x.no_desmaterializadas, 0), "
      "isnull(x.valor_nominal, 0), n.mon_ins, isnull(m.des_mon, '') "
      "from marbo..CEMISION e "
      "join marbo..CEINSVAL i on i.nem_emi = e.nem_emi and i.nem_ins = e.nem_ins "
      "join marbo..CEMISORE r on r.nem_emi = e.nem_emi "
      "join marbo..CEINSTRU n on n.nem_ins = e.nem_ins "
      "left join marbo..CEMONEDA m on m.cod_mon = n.mon_ins "
      "left join ACC_EMISION x on x.nem_emi = e.nem_emi and x.nem_ins = e.nem_ins and x.cod_emi = e.cod_emi "
      "where i.cod_ori = '" + origen + "' and (@emisor is null or e.nem_emi = @emisor) "
      "and (@_lee is null or e.nem_emi = @_lee) "
      "and (@num_isi is null or e.num_isi = @num_isi) "
      "and (" + serie + " is null or (e.cod_emi = " + serie + " and e.nem_ins = " + instrumento + "))";
  // Added only on request: the statement procedure uses this same query and declares no @moneda.
  if (conMoneda) sql += " and (@moneda is null or n.mon_ins = @moneda)";
  // Libro groups by walking consecutive rows, so the issues of one issuer must come out together.
  const auto r = c.Consulte(sql + " order by e.nem_emi, e.cod_emi");
  std::vector<EmisionLibro> emisiones;
  for (std::size_t f = 0; f < r.Filas(); ++f)
    emisiones.push_back({Recorte(r.Valor(f, 0)), Recorte(r.Valor(f, 1)), Recorte(r.Valor(f, 2)), r.Valor(f, 3),
                         r.Valor(f, 4), r.Valor(f, 5), r.Valor(f, 6), r.Valor(f, 7), r.Valor(f, 8)});
  return emisiones;
}

// The text relies on the alias m for ACC_MOVIMIENTO and has no parentheses of its own, so a caller
// that joins several with "or" has to wrap each one.
std::string CondicionEmision(const EmisionLibro& e) {
  return "m.nem_emi = " + LiteralSql(e.emisor) + " and m.nem_ins = " + LiteralSql(e.instrumento) +
         " and m.cod_emi = " + LiteralSql(e.serie);
}

// A holder's running sums over the issues of one group; they start at 0 because SumeTenencias adds
// to them once per issue.
struct Tenencia {
  std::string tipo, cedula, nombre;
  long long ceb = 0, total = 0, anotadas = 0, recompra = 0;
};

// The holders of some issues at the cut-off date, by holder number.
void SumeTenencias(ContextoProc& c, const EmisionLibro& e, std::map<std::string, Tenencia>& tenencias) {
  // Balances are not stored but summed from the movements. Comparing with the day after @fecha
  // takes in the whole cut-off day, whatever the hour of the movement.
  const auto r = c.Consulte(
      "select a.num_acc, a.tip_per, a.num_ced, a.nom_acc, sum(case when m.bolsa = 'S' then m.cantidad else 0 end), "
      "sum(m.cantidad), sum(m.anotada), sum(m.recompra) "
      "from ACC_MOVIMIENTO m, marbo..CACCIONI a where a.num_acc = m.num_acc and " + CondicionEmision(e) +
      " and m.fecha < dateadd(day, 1, @fecha) group by a.num_acc, a.tip_per, a.num_ced, a.nom_acc");
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    // The first issue creates the holder's entry and later ones find it again: 100 shares in one
    // series and 50 in another end as one holder with 150.
    Tenencia& t = tenencias[r.Valor(f, 0)];
    t.tipo = r.Valor(f, 1);
    t.cedula = r.Valor(f, 2);
    t.nombre = r.Valor(f, 3);
    t.ceb += Entero(r.Valor(f, 4));
    t.total += Entero(r.Valor(f, 5));
    t.anotadas += Entero(r.Valor(f, 6));
    t.recompra += Entero(r.Valor(f, 7));
  }
}

// A group: its heading row, then its holders by name.
void AgregueGrupo(Filas& filas, std::vector<std::string> encabezado, const std::map<std::string, Tenencia>& tenencias,
                  const std::string& fondo) {
  // The heading is moved into the list, so encabezado can't be read after this; the key is taken
  // back from the stored row further down.
  filas.push_back(std::move(encabezado));
  std::vector<const Tenencia*> orden;
  // Holders whose movements cancel out to 0 are left out; a negative total is still listed.
  for (const auto& [numero, t] : tenencias)
    if (t.total != 0) orden.push_back(&t);
  // The map runs by holder number, and the stable sort keeps that order among holders with the
  // same name.
  std::stable_sort(orden.begin(), orden.end(), [](const Tenencia* a, const Tenencia* b) { return a->nombre < b->nombre; });
  // A copy and not a reference, since the rows added below may move the contents of filas.
  const std::string clave = filas.back()[0];
  // With 120 bought on the exchange and 80 held, 80 is shown; with -10 bought, 0. The inner max
  // keeps the upper limit from falling below 0 when the total is negative, as clamp requires.
  for (const Tenencia* t : orden)
    // What was bought on the exchange and is still held: never below 0 nor above the holding.
    filas.push_back({clave, "", t->tipo, t->cedula, t->nombre, std::to_string(std::clamp(t->ceb, 0LL, std::max(t->total, 0LL))), std::to_string(t->total),
                     std::to_string(t->anotadas), std::to_string(t->recompra), "", fondo, "", "", ""});
}

// 'A': one group per issuer of share issues; 'I': one group per fund (issue) of fund companies.
void Libro(ContextoProc& c) {
  // Only an exact "I" gives the fund book; any other value gives the share book.
  const bool fondos = c.Arg("@tipo_informe").Texto() == "I";
  const auto emisiones = Emisiones(c, fondos ? "FCE" : "AES", "@emision", "@instrumento", fondos);
  Filas filas;
  // There is no increment here: each turn handles one group and leaves i at the start of the next.
  for (std::size_t i = 0; i < emisiones.size();) {
    const EmisionLibro& primera = emisiones[i];
    std::map<std::string, Tenencia> tenencias;
    long long emitidas = 0, noDesmaterializadas = 0;
    std::size_t j = i;
    // For issues of issuers X, X, Y the share book makes two groups, the first with two issues,
    // and the fund book makes three. The first turn, with j equal to i, always passes, so the
    // outer loop always advances.
    for (; j < emisiones.size() && emisiones[j].emisor == primera.emisor && (!fondos || j == i); ++j) {
      SumeTenencias(c, emisiones[j], tenencias);
      emitidas += Entero(emisiones[j].emitidas);
      noDesmaterializadas += Entero(emisiones[j].noDesmaterializadas);
    }
    const std::string fondo = fondos ? primera.serie : "";
    // The heading has the same 14 columns as the holder rows: the issued count goes under "total"
    // and the count not dematerialised under "anotadas". Nominal and currency are filled only for
    // funds.
    AgregueGrupo(filas,
                 {primera.emisor, "", "", "", primera.nombreEmisor, "", std::to_string(emitidas),
                  std::to_string(noDesmaterializadas), "", fondos ? primera.nominal : "", fondo, "",
                  fondos ? primera.moneda : "", fondos ? primera.nombreMoneda : ""},
                 tenencias, fondo);
    i = j;
  }
  c.Devuelva({"clave", "", "tip_per", "num_ced", "nombre", "ceb", "total", "anotadas", "recompra", "nominal", "fondo", "",
              "moneda", "des_mon"},
             filas);
}

// The holder's identification and contact columns of a statement row, in the mode's places.
std::vector<std::string> Datos(ContextoProc& c, const std::string& numero) {
  // Estado picks these columns by position, so their order is fixed: 0 to 3 address, postal box,
  // identification and person type, 4 to 9 telephones, faxes and dir_int, 10 the name.
  const auto r = c.Consulte(
      "select dir_acc, isnull(apa_pos, ''), num_ced, tip_per, isnull(tel_hab, ''), isnull(tel_ofi1, ''), "
      "isnull(tel_ofi2, ''), isnull(num_fax1, ''), isnull(num_fax2, ''), isnull(dir_int, ''), nom_acc "
      "from marbo..CACCIONI where num_acc = " + LiteralSql(numero));
  std::vector<std::string> d;
  for (int i = 0; i < 11; ++i) d.push_back(r.Valor(0, i));
  return d;
}

// A row of 26 columns.
std::vector<std::string> Fila() { return std::vector<std::string>(26); }

// Writes one holder's statement: it sums the earlier movements into an opening row, then uses that
// row as the template for each movement, so identification and contacts repeat on every line.
void Estado(ContextoProc& c, Filas& filas, const std::string& numero, const std::string& condicion, bool fondos,
            const std::string& fondo, const std::string& instrumento) {
  // Shared by the three queries below so that they cover the same movements. The parentheses
  // matter: condicion may be a chain of "or", and without them the holder would apply only to its
  // first term.
  const std::string deTenedor = " from ACC_MOVIMIENTO m where m.num_acc = " + LiteralSql(numero) + " and (" + condicion + ")";
  // Strictly before @desde, while the movements listed start at @desde, so none is counted twice
  // or lost between the two. A holder with nothing earlier opens at 0.
  const auto saldo = c.Consulte("select isnull(sum(m.cantidad), 0), isnull(sum(m.anotada), 0), isnull(sum(m.recompra), 0)" +
                                deTenedor + " and m.fecha < @desde");
  const long long total = Entero(saldo.Valor(0, 0)), anotadas = Entero(saldo.Valor(0, 1)),
                  recompra = Entero(saldo.Valor(0, 2));
  const auto d = Datos(c, numero);
  auto apertura = Fila();
  apertura[0] = numero;
  if (fondos) {
    // Funds have no repurchase column: a total of 100 with 30 anotadas opens as 70 and 30, and the
    // contacts start one place earlier than for shares.
    apertura[8] = std::to_string(total - anotadas);
    apertura[9] = std::to_string(anotadas);
    for (int i = 0; i < 10; ++i) apertura[10 + i] = d[i];  // columns 11 to 20
    apertura[22] = d[10];
    apertura[23] = fondo;
    apertura[24] = instrumento;
  } else {
    // For shares the repurchase amount is also taken off: 100 in total, 30 anotadas and 20 in
    // recompra open as 50, 30 and 20.
    apertura[8] = std::to_string(total - anotadas - recompra);
    apertura[9] = std::to_string(anotadas);
    apertura[10] = std::to_string(recompra);
    apertura[11] = d[0];
    apertura[12] = d[1];
    apertura[13] = d[2];
    apertura[14] = d[3];
    for (int i = 0; i < 6; ++i) apertura[15 + i] = d[4 + i];  // columns 16 to 21
    apertura[23] = d[10];
    // In the opening row this is the instrument of the first issue in the filter; each movement
    // row puts its own in its place.
    apertura[24] = instrumento;
  }
  filas.push_back(apertura);
  const auto r = c.Consulte(
      "select convert(char(10), m.fecha, 103), m.hora, m.tipo, isnull(m.pue_ven, ''), isnull(m.pue_com, ''), "
      "isnull(m.documento, ''), m.cod_emi, m.cantidad, m.anotada, m.recompra, m.nem_ins, m.precio" +
      deTenedor + " and m.fecha >= @desde and m.fecha < dateadd(day, 1, @hasta) order by m.fecha, m.hora, m.movimiento");
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    // Starts from the opening row, then overwrites positions 1 to 9, and 10 for shares, with the
    // movement's own amounts, not a running balance.
    auto fila = apertura;
    for (int i = 0; i < 7; ++i) fila[1 + i] = r.Valor(f, i);
    // Left empty for funds, whose series is already at position 23.
    fila[7] = fondos ? "" : Recorte(r.Valor(f, 6));
    fila[8] = r.Valor(f, 7);
    fila[9] = r.Valor(f, 8);
    if (fondos) {
      // The last position holds the price in a fund's movement; for shares it is used only by the
      // row without movements below.
      fila[25] = r.Valor(f, 11);
    } else {
      fila[10] = r.Valor(f, 9);
      fila[24] = Recorte(r.Valor(f, 10));
    }
    filas.push_back(fila);
  }
  // A fund statement without movements ends with its opening row; a share statement gets one more
  // row, with the date of the last movement.
  if (fondos || r.Filas() > 0) return;
  // The holder was chosen for having some movement up to @hasta, so there is a date to find. The
  // maximum is taken before converting, because dd/mm/yyyy text would not sort by date.
  const auto ultimo = c.Consulte("select convert(char(10), max(m.fecha), 103)" + deTenedor +
                                 " and m.fecha < dateadd(day, 1, @hasta)");
  auto sinMovimiento = apertura;
  // Clears the movement columns and the balances too, leaving the number, the identification and
  // contacts, and the instrument.
  for (int i = 1; i <= 10; ++i) sinMovimiento[i].clear();
  sinMovimiento[25] = ultimo.Valor(0, 0);
  filas.push_back(sinMovimiento);
}

// Mode 'A': a statement per shareholder over the share issues left by the filter; 'I': per
// investor and fund. A statement is an opening row (balances before @desde, identification and
// contacts) and its movements up to @hasta.
void Movimientos(ContextoProc& c) {
  const bool fondos = c.Arg("@tipo_informe").Texto() == "I";
  const auto emisiones = Emisiones(c, fondos ? "FCE" : "AES", "@serie", "@instru", false);
  Filas filas;
  // Each part is the set of issues one statement covers. The pointers lead into emisiones, which
  // must stay unchanged while they are in use.
  std::vector<std::vector<const EmisionLibro*>> partes;
  if (fondos) {
    for (const auto& e : emisiones) partes.push_back({&e});
  } else if (!emisiones.empty()) {
    partes.emplace_back();
    for (const auto& e : emisiones) partes.back().push_back(&e);
  }
  for (const auto& parte : partes) {
    std::string condicion;
    // Two issues give "(first) or (second)"; the queries wrap the whole in another pair of
    // parentheses before adding their own conditions.
    for (const EmisionLibro* e : parte) condicion += (condicion.empty() ? "(" : " or (") + CondicionEmision(*e) + ")";
    // Holders are taken by having moved at all up to @hasta, so one whose balance is now 0 still
    // gets a statement.
    const auto tenedores = c.Consulte("select distinct m.num_acc from ACC_MOVIMIENTO m where (" + condicion +
                                      ") and m.fecha < dateadd(day, 1, @hasta) and (@num_acc is null or m.num_acc = @num_acc) "
                                      "order by m.num_acc");
    for (std::size_t f = 0; f < tenedores.Filas(); ++f)
      Estado(c, filas, tenedores.Valor(f, 0), condicion, fondos, parte.front()->serie, parte.front()->instrumento);
  }
  std::vector<std::string> columnas;
  for (int i = 1; i <= 26; ++i) columnas.push_back("c" + std::to_string(i));
  c.Devuelva(columnas, filas);
}

// The registry's movement types, by number from 1: two-letter code and description.
const char* const kTipos[][2] = {
    {"EN", "Entrada de acciones o participaciones a la custodia"},
    {"VE", "Venta de acciones o participaciones por medio de operación bursátil"},
    {"AN", "Separación de la custodia de acciones o participaciones por concepto de pignoración o anotación"},
    {"CR", "Aumento del monto pignorado"},
    {"DB", "Disminución del monto pignorado"},
    {"TD", "Traspaso de acciones o participaciones a otro accionista mediante dos puestos de bolsa"},
    {"TC", "Traspaso de acciones o participaciones a otro accionista mediante un puesto de bolsa"},
    {"IV", "Operación de venta de acciones o participaciones en el exterior"},
    {"RV", "Pignoración de las acciones o participaciones por haber sido aportadas como garantía de operación de recompra"},
    {"RC", "Devolución de acciones o participaciones pignoradas por vencimiento del plazo de operación de recompra"},
    {"CO", "Conversión de acciones/participaciones o cambio de serie"},
    {"SP", "Desdoblamiento(split) inverso de acciones"},
    {"RS", "Ajustes a montos comprometidos en recompra por split inverso"},
    {"SU", "Sustitución de Garantías de Recompras"},
};

// The movements of an issuer's issues of one origin in a range, filtered by depositant (either
// broker), holder, operation (document) and issue or ISIN; @orden 1 date and document, 2
// document and date, 3 holder, date and document; a fund company's rows by fund first.
void MovimientosEmisor(ContextoProc& c) {
  // Reduces the argument to one of two fixed texts, since it is placed directly in the query;
  // anything but "FCE" counts as "AES".
  const std::string origen = c.Arg("@origen").Texto() == "FCE" ? "FCE" : "AES";
  const std::string orden = c.Arg("@orden").Texto();
  // The argument only chooses among fixed texts; any value other than 2 or 3 sorts by date. The
  // query adds m.movimiento at the end to settle ties.
  std::string porOrden = orden == "2"   ? "m.documento, m.fecha, m.hora"
                         : orden == "3" ? "a.nom_acc, m.num_acc, m.fecha, m.hora, m.documento"
                                        : "m.fecha, m.hora, m.documento";
  if (origen == "FCE") porOrden = "m.cod_emi, m.nem_ins, " + porOrden;
  const auto r = c.Consulte(
      "select convert(char(10), m.fecha, 103), m.hora, m.tipo, isnull(m.documento, ''), isnull(m.pue_ven, ''), "
      "isnull(m.pue_com, ''), a.nom_acc, m.cantidad, m.anotada, m.cod_emi, m.nem_ins, a.tip_per, a.num_ced "
      "from ACC_MOVIMIENTO m, marbo..CACCIONI a, marbo..CEMISION e, marbo..CEINSVAL i "
      "where a.num_acc = m.num_acc and e.cod_emi = m.cod_emi and e.nem_emi = m.nem_emi and e.nem_ins = m.nem_ins "
      "and i.nem_emi = m.nem_emi and i.nem_ins = m.nem_ins and i.cod_ori = '" + origen + "' and m.nem_emi = @emisor "
      "and m.fecha >= @desde and m.fecha < dateadd(day, 1, @hasta) "
      "and (@puesto is null or m.pue_ven = @puesto or m.pue_com = @puesto) "
      "and (@accionista is null or m.num_acc = @accionista) and (@operacion is null or m.documento = @operacion) "
      "and (@emision is null or (m.cod_emi = @emision and m.nem_ins = @instrumento)) "
      "and (@num_isi is null or e.num_isi = @num_isi) order by " + porOrden + ", m.movimiento");
  Filas filas;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const long long tipo = Entero(r.Valor(f, 2));
    // The upper limit is the number of entries in kTipos and has to grow with it. Type 1 reads
    // entry 0, "EN"; a type outside the range is shown as stored, with no description.
    const bool conocido = tipo >= 1 && tipo <= 14;
    filas.push_back({r.Valor(f, 0), r.Valor(f, 1), conocido ? kTipos[tipo - 1][0] : r.Valor(f, 2), r.Valor(f, 3),
                     Recorte(r.Valor(f, 4)), Recorte(r.Valor(f, 5)), r.Valor(f, 6), r.Valor(f, 7), r.Valor(f, 8),
                     Recorte(r.Valor(f, 9)), Recorte(r.Valor(f, 10)), r.Valor(f, 11), r.Valor(f, 12), "", "",
                     conocido ? kTipos[tipo - 1][1] : ""});
  }
  std::vector<std::string> columnas;
  for (int i = 1; i <= 16; ++i) columnas.push_back("c" + std::to_string(i));
  c.Devuelva(columnas, filas);
}

// The month's last day of a date, as YYYYMMDD.
void UltimoDia(ContextoProc& c) {
  const auto fecha = c.Arg("@fecha").Fecha();
  // Without a valid date the caller gets the error message and no result set.
  if (!fecha) {
    c.Mensaje(50000, 16, "La fecha no es válida.");
    return;
  }
  // Going by the first of the month avoids adding a month to a day such as the 31st. From 15
  // February of a leap year: 1 February, 1 March, then one day back, 29 February.
  fechas::Fecha ultima = fechas::SumeDias(fechas::SumeMeses({fecha->anio, fecha->mes, 1}, 1), -1);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d", ultima.anio, ultima.mes, ultima.dia);
  c.Devuelva({"ultimo"}, {{texto}});
}

}  // namespace libros_registro_cpp

// Ties the functions above to their procedure names. Apart from @_lee, the @ names used in their
// queries are declared here, so a new one in a query needs its entry in the list too.
void RegistreLibrosRegistro() {
  using servidor::ParametroProc;
  const std::vector<ParametroProc> libro{ParametroProc::Opcional("@emisor"),   ParametroProc::Opcional("@tipo_informe", "A"),
                                         ParametroProc::Opcional("@fecha"),    ParametroProc::Opcional("@emision"),
                                         ParametroProc::Opcional("@instrumento"), ParametroProc::Opcional("@num_isi"),
                                         ParametroProc::Opcional("@moneda")};
  // codes compared as the register's are: in capitals, trailing blanks aside
  const auto libroPorCodigos = ConCodigos({"@emisor", "@emision", "@instrumento", "@num_isi", "@moneda"}, libros_registro_cpp::Libro);
  // Both names run the same function with the same parameters, so a change to Libro reaches the
  // two reports.
  servidor::RegistreProcedimiento("custodia", "sp_ACC_ResumenLibroAccio", libro, libroPorCodigos);
  servidor::RegistreProcedimiento("custodia", "sp_ACC_InformeLibroAccionistas", libro, libroPorCodigos);
  // @tipo_informe is not among the codes put in capitals, so a lower-case "i" gives the share
  // statement.
  servidor::RegistreProcedimiento(
      "custodia", "sp_ACC_InformeMovAccionista",
      {ParametroProc::Opcional("@num_acc"), ParametroProc::Opcional("@emisor"), ParametroProc::Opcional("@desde"),
       ParametroProc::Opcional("@hasta"), ParametroProc::Opcional("@tipo_informe", "A"), ParametroProc::Opcional("@num_isi"),
       ParametroProc::Opcional("@serie"), ParametroProc::Opcional("@instru")},
      ConCodigos({"@num_acc", "@emisor", "@num_isi", "@serie", "@instru"}, libros_registro_cpp::Movimientos));
  // @operacion is left out of the codes, so the document number is compared as it was sent.
  servidor::RegistreProcedimiento(
      "custodia", "sp_ACC_InformeMovEmisor",
      {ParametroProc::Opcional("@emisor"), ParametroProc::Opcional("@desde"), ParametroProc::Opcional("@hasta"),
       ParametroProc::Opcional("@puesto"), ParametroProc::Opcional("@accionista"), ParametroProc::Opcional("@operacion"),
       ParametroProc::Opcional("@origen", "AES"), ParametroProc::Opcional("@orden", "1"), ParametroProc::Opcional("@emision"),
       ParametroProc::Opcional("@instrumento"), ParametroProc::Opcional("@num_isi")},
      ConCodigos({"@emisor", "@puesto", "@accionista", "@emision", "@instrumento", "@num_isi"},
                 libros_registro_cpp::MovimientosEmisor));
  servidor::RegistreProcedimiento("custodia", "sp_INT_ultimoDia", {ParametroProc::Opcional("@fecha")},
                                  libros_registro_cpp::UltimoDia);
}

}  // namespace procedimientos
