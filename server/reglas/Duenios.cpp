// See Duenios.h. One group a database; in each, one declaration a table with its columns.
#include "server/reglas/Duenios.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "server/procedures/TotalesTitulos.h"
#include "server/reglas/SqlColumnas.h"
#include "server/reglas/SqlPropiedad.h"

namespace procedimientos {
namespace duenios_cpp {

using namespace sql_propiedad;

// Stamps one database name on a whole group, so that the entries below can leave `base` out and
// none can disagree with the group it stands in. The list is taken by value: the function changes
// its own copy and hands that back. DeAnotacion and DeMovimiento also build their entries without
// a base and depend on this step, so an entry added to the final list by another path would have
// none.
std::vector<Duenio> EnLaBase(const char* base, std::vector<Duenio> duenios) {
  // The loop variable is a reference because a copy would take the name and be thrown away. The
  // assignment has no condition: a base written inside an entry is overwritten by the group's, so
  // a table of another database belongs in that database's group. An empty list passes through and
  // stays empty.
  for (Duenio& d : duenios) d.base = base;
  // A parameter taken by value is moved out on return, so the strings and nested lists of a large
  // group are not copied again here.
  return duenios;
}

// A line of an annotation: annotated by the annotation's `dep_anota` for its holder `nem_dep`, who
// only adds lines to another's.
Duenio DeAnotacion(const char* tabla, Columnas columnas) {
  // The owner is looked up, not read from the line: it is the `dep_anota` of the annotation that
  // kAnotacion ties to the line. The other party's step carries no column list and the single
  // action kAlta, where the annotation itself also gives kCambio; adding kCambio or kBaja here
  // would let a holder alter lines in the three tables built this way. The members must stay in
  // the order in which Duenio declares them, or the designated initializers do not compile.
  return {.tabla = tabla,
          .duenio = DeCabecera("dep_anota", "custodia.INT_ANOTACION", kAnotacion),
          .otro = kTenedorDeLaLinea,
          .pasoDelOtro = {nullptr, kAlta},
          .columnas = std::move(columnas)};
}
// A movement's line: its movement's maker's, and only for an annotation he annotates; any other
// line (another's annotation, a movement not made yet) is nobody's.
Duenio DeMovimiento(const char* tabla, Columnas columnas) {
  // Reads the maker from the movement's header, `h` being the header and `{fila}` the line whose
  // owner is asked for. The expression is kept in a variable because the case below needs it
  // twice, once to compare and once as the result, and the two uses have to be the same lookup:
  // comparing one movement and returning another would give the line to the wrong depositant.
  const std::string delMovimiento =
      DeCabecera("dep_anota", "custodia.INT_MOVIMIENTO_ANOTACION", "h.mov_anotacion = {fila}.mov_anotacion");
  // Both sides are trimmed and put in upper case only for the comparison; the value returned is
  // the movement's `dep_anota` as stored. A movement of 'aldeb ' on an annotation of 'ALDEB'
  // therefore matches and yields 'aldeb '. When the movement is BOREA's and the annotation
  // ALDEB's, the result is blank. A lookup that finds no header gives null, and a comparison with
  // null is not true in SQL, so that line falls to the blank branch too instead of passing with a
  // null owner.
  return {.tabla = tabla,
          .duenio = "case when upper(rtrim(" + delMovimiento + ")) = upper(rtrim(" +
                    DeCabecera("dep_anota", "custodia.INT_ANOTACION", kAnotacion) + ")) then " + delMovimiento +
                    " else '' end",
          .columnas = std::move(columnas)};
}

// A figure of a repo balance, derived from its movements (a write of one checks the balance again)
// or from its other figures.
Derivada Figura(const char* columnas, const char* como, const std::string& regla, const char* mensaje) {
  // The last member names what else must trigger the check: a write in MOVSALDOREPORTOCUENTA
  // selects, through kSaldosDelMovimiento, the balances to be checked again. It is fixed here, so
  // it suits only figures that change with those movements. SaldoRechazado and
  // SaldoPendienteValorado follow the entries in DETREPORTOSCUENTA, which is why the balance's
  // declaration writes those two out in full with another source. `columnas` may name several
  // figures under one rule, as the blocked, pledged and open positions do, which are checked by
  // their sum.
  return {columnas, como, regla, mensaje, {{"custodia", "MOVSALDOREPORTOCUENTA", sql_columnas::kSaldosDelMovimiento}}};
}

// Entered amounts above zero, or at least zero; `mensaje` the refusal ("{fila}" the row's name).
Dominio Positivo(const char* columnas, const char* mensaje) {
  // The same column list goes in twice, as the columns declared and as the input from which the
  // rule is built, so the two cannot drift apart. A list such as "can_tit, val_fa" puts both
  // amounts under one rule and one message, so the text has to speak of both. No source of
  // rechecks is given, since the rule looks at nothing but the row's own columns. A rule that also
  // reads another table needs a Dominio written out, as the denominations have for their
  // operation's face.
  return {columnas, "above zero", sql_columnas::MayorQueCero(columnas), mensaje};
}
// The variant for amounts where zero is an ordinary value: a position's cost, or a beneficiary's
// balances and increases, of which one of the pair may well be nothing. Using Positivo for them
// would refuse such rows; using this one for a face value would let a face of zero in.
Dominio NoNegativo(const char* columnas, const char* mensaje) {
  // Members are positional: columns, description, rule, message. The description and the rule have
  // to say the same thing, since the first only tells a reader what the second enforces; changing
  // one without the other leaves a declaration that misdescribes its check.
  return {columnas, "at least zero", sql_columnas::AlMenosCero(columnas), mensaje};
}

// A row naming a holder of the register (`columna`, or none when `vacio`): a holder's change or
// deletion checks the rows of `tabla` that named it.
Referencia DelRegistro(const char* columna, const char* tabla, const char* mensaje, bool vacio = false,
                       const char* nombrado = nullptr) {
  // `vacio` chooses the description and the rule together, so a column that may be blank is both
  // described and checked as such: an account's `num_acc` passes true, a link's in CACCIEMI leaves
  // it false. The final member covers the other direction, a write in marbo.CACCIONI, by selecting
  // the rows of `tabla` that point to the holder. `tabla` must carry its database, as in
  // "custodia.ACC_MOVIMIENTO", because the rows checked may live outside marbo. Without
  // `nombrado`, the search uses the very column being declared.
  return {columna, vacio ? "a holder of the register, or none" : "a holder of the register",
          sql_columnas::TenedorRegistrado(columna, vacio), mensaje,
          {{"marbo", "CACCIONI", sql_columnas::FilasDelTenedor(tabla, nombrado ? nombrado : columna)}}};
}
// A beneficiary's balances, from the book at its event's record date; a book movement of the holder
// or a write of the event checks its rows again.
Dominio DelLibroAlCorte(const char* como, const std::string& regla, const char* mensaje) {
  // Two rules share this frame, one on the total held and one on its split between exchange and
  // off it, and both concern the same two columns. The sources differ because the rule has two
  // inputs: a book movement changes what one holder had, while a write of the event can move its
  // record date, `fecha_corte_suceso`, and so alter the balance due to everyone listed in it. Each
  // source therefore has its own select, one by holder and one by event.
  return {"cantidad_ceb, cantidad_cfb", como, regla, mensaje,
          {{"custodia", "ACC_MOVIMIENTO", sql_columnas::kBeneficiariosDelTenedor},
           {"custodia", "AES_SUCESO_FINANCIERO", sql_columnas::kBeneficiariosDelSuceso}}};
}
// A beneficiary's cash dividend, from its shares and its event (whose dividend per share its value
// holds); a write of the event or its value checks its rows again.
Derivada DelSuceso(const char* columna, const char* como, const std::string& regla, const char* mensaje) {
  // Both sources use the same select, since AES_SUCESO_FINANCIERO and AES_SUCESO_VALOR each carry
  // `asamblea` and `suceso`, which is enough to find the beneficiaries. Leaving out the value
  // table would keep old figures standing after a new factor or market value was written. The book
  // is not among the sources here: these figures start from the share balances on the row itself,
  // and those have their own check against the book through DelLibroAlCorte.
  return {columna, como, regla, mensaje,
          {{"custodia", "AES_SUCESO_FINANCIERO", sql_columnas::kBeneficiariosDelSuceso},
           {"custodia", "AES_SUCESO_VALOR", sql_columnas::kBeneficiariosDelSuceso}}};
}
// Called once for `monto_div_ceb` and once for `monto_div_cfb`. Each amount has its own rule,
// because each multiplies a different balance of the row, but the wording and the rechecks are
// common to both, so they are held here in one place.
Derivada DividendoDelSuceso(const char* columna, const std::string& regla) {
  // The description and the message are fixed, so only the column and its rule vary. For example,
  // 400 shares at a dividend of 0.25 each call for 100.00 in the column; for an event that is not
  // a cash dividend the amount expected is none, whatever the shares. The text of the refusal
  // names the beneficiary but not which of the two amounts was wrong.
  return DelSuceso(columna,
                   "its shares times the event's dividend per share (a cash dividend's value; none for any other "
                   "event), to the cent",
                   regla, "El dividendo del beneficiario {fila} no es el que el suceso da a sus acciones: no se grabó nada.");
}

// What an account adjustment says, as loaded.
const char* const kAjusteCargado =
    "nem_dep, nem_suc, cuenta, tip_per, num_ced, descripcion, residente, extranjero, fechaReg";

// A party of a step: the company a column of the row names, or one `empresa` reads.
struct Parte {
  // Says who the party is: either a column of the row, such as "f.pue_ven", or the depository's
  // fixed word "depósito". On a title it is only a label, "operación.pue_ven", because CETITULO
  // does not hold its seller; there the company comes from the next member.
  const char* quien;
  // Null means that `quien` is enough to find the company. When set, it is SQL text held by
  // pointer, not a copy, so the string behind it has to outlive the struct. The title's entries
  // pass the `c_str()` of named constants for that reason; a pointer into a temporary string would
  // dangle before the steps were read.
  const char* empresa = nullptr;
};
// A delivery's steps, of a pending operation and of its titles alike: typed ('000') by its seller
// or issuer, moved to the depository ('001') by its seller and back, to the buyer on the issuer's
// path ('011') by its issuer and back, accepted ('002') or rejected by its buyer; the depository
// takes any of them, and receives what was moved to it ('002' to '006').
std::vector<Paso> PasosDeEntrega(Parte vendedor, Parte emisor, Parte comprador) {
  // Built once because it closes the party list of every call below: whatever a seller, issuer or
  // buyer may do, the depository may do as well. Its `empresa` stays null, since it is no company
  // of the row.
  const Parte deposito{"depósito"};
  // One entry a transition and party, so a move open to three parties takes three entries. The
  // order of the calls below is for the reader: each entry is complete in itself and none refers
  // to another.
  std::vector<Paso> r;
  // The lambda holds `r` by reference and is used only inside this function, so the reference
  // cannot outlive the list. It takes the states as plain pointers, which is sound because the
  // calls pass string literals.
  const auto paso = [&r](const char* de, const char* a, std::initializer_list<Parte> partes) {
    // Repeats the transition for each party and copies both of its members. For an operation, the
    // move from '000' to '001' becomes an entry for "f.pue_ven" and one for "depósito", each with
    // a null company; for a title the first becomes "operación.pue_ven" together with the SQL that
    // finds the seller. Dropping `p.empresa` would go unnoticed on operations and break titles,
    // whose label names no column of theirs.
    for (const Parte& p : partes) r.push_back({de, a, p.quien, p.empresa});
  };
  // The empty state stands for a row that does not exist yet, so this is the insertion, and '000'
  // is the only state in which one may begin. The buyer is left out: nobody types a delivery to
  // himself. The issuer counts mainly for titles, where CETITULO gives it kAlta while the
  // operation waits; on the operation itself its extra step is limited to a change of state and
  // pending balance.
  paso("", "000", {vendedor, emisor, deposito});
  // The seller's road goes through the depository, so the buyer has no part in '001'. The issuer
  // is missing too: its own road leaves '000' for '011'. A delivery is on one road at a time, and
  // to switch it has to come back to '000' first, as no entry joins '001' and '011'.
  paso("000", "001", {vendedor, deposito});
  // Takes the delivery back while it has not been received. The parties are those who could send
  // it, so whoever moved it by mistake can undo it; the buyer cannot, as he was not yet offered
  // anything at '001'.
  paso("001", "000", {vendedor, deposito});
  // The issuer hands over straight to the buyer. The seller is not listed, although the operation
  // is his, so he cannot put a delivery before the buyer and skip the depository. The company is
  // the one `nem_emi` names, which is why CEOPENDI freezes that column once the operation has left
  // '000' and requires the instrument to be registered by that issuer.
  paso("000", "011", {emisor, deposito});
  // The same move serves two purposes: the issuer withdrawing what it offered and the buyer
  // rejecting it. Both end in '000', where the terms can be typed again. Titles already received
  // do not come back with it, and for that case CEOPENDI has a separate opening,
  // kSinTitulosRecibidos, that keeps the buyer, issuer, face and outgoing custody as they were.
  paso("011", "000", {emisor, comprador, deposito});
  // This is the buyer's one way to receive, and it starts from '011' alone: at '000' or '001'
  // there is nothing for him to accept. For an operation the state also has a condition, every
  // title received, and for a title a complete distribution, so the acceptance runs from the
  // distribution to the title and then to the operation.
  paso("011", "002", {comprador, deposito});
  // Five entries in one line, all for the depository alone. '002' can thus be reached along two
  // roads, from '011' by the buyer and from '001' by the depository, while '003' to '006' are
  // reached only from '001'. The loop variable points to literals, so the entries may keep the
  // pointer after the loop ends.
  for (const char* recibido : {"002", "003", "004", "005", "006"}) paso("001", recibido, {deposito});
  // The list holds nineteen entries: three for the insertion, two each for '000' to '001', its
  // return, the handover to '011' and the acceptance, three for the return from '011', and five
  // received by the depository. None of them starts from a received state, so '002' to '006' end
  // the path. They are the same states that kRecibidos lists; a new one has to be added in both
  // places, or it would be reachable without closing its rows.
  return r;
}

// The states of a delivery received, by its buyer ('002') or through the depository.
const char* const kRecibidos = "002, 003, 004, 005, 006";

// A received operation's lines (its titles' detail, its denominations) are done with it.
Cabecera DeLaOperacion(const char* mensaje) {
  // The state is read through the line's `num_ope`, so this suits only tables that have that
  // column, as CEDETITU and CEOPEDEN do. The lines hold no state of their own and follow the
  // operation as it stands at the moment of the check. With the operation at '011' they are still
  // open, because that state is not in kRecibidos; once it reads '002' they are closed, and `{de}`
  // in the message shows that state.
  return {"(select o.est_ope from marbo.CEOPENDI o where o.num_ope = {fila}.num_ope)", "its operation's est_ope",
          kRecibidos, mensaje};
}

// An instruction's depositant, on its row f.
const char* DuenioDeLaInstruccion() {
  // The text is static because the steps of INT_INSTRUCCION keep a plain pointer to it. It is
  // built on the first call and reused by the others, and the language makes that first build
  // happen once even when threads meet in it. It is written for the alias `f`, as the other step
  // parties are, whereas the owner of the same table is asked for with `{fila}`; the two forms are
  // not interchangeable.
  static const std::string t = DeInstruccion("f.instruccion");
  // The pointer belongs to the static string: it stays valid for the rest of the program and must
  // not be freed. Were `t` an ordinary local, it would point to freed memory as soon as the
  // function returned.
  return t.c_str();
}

// The lines of an entry batch (its value groups, titles and coupons): what an applied batch brought
// into custody is its record of it.
Cabecera DelLote(const char* mensaje) {
  // A value group, title or coupon has no state, so the batch's is read through `lote`, a column
  // that the three tables using this share. Only 'A' closes the lines. A batch still included
  // ('I') leaves them to its depositant, and one annulled ('N') does not close them either,
  // because nothing of it went into custody.
  return {"(select l.estado_lot from custodia.INT_LOTE l where l.lote = {fila}.lote)", "its batch's estado_lot", "A",
          mensaje};
}

// Each party's transitions, each taken by the depository as well.
using Transiciones = std::vector<std::pair<const char*, const char*>>;
// For state columns where the depository may do exactly what the parties may. Where it can do
// more, the entries are written out by hand: a sale reaches 'L', and an instruction 'E' and 'C',
// only through the depository, and this helper could not express that. The transitions given for
// one party are never opened to the other.
std::vector<Paso> PasosDe(std::initializer_list<std::pair<const char*, Transiciones>> partes) {
  // Starts empty and receives two entries for each transition, so the result has twice as many as
  // were passed. A direct transfer gives three for its sender and two for its receiver, ten
  // entries in all; a party with an empty list adds none.
  std::vector<Paso> r;
  // Both loops bind by constant reference, as the elements of an initializer list cannot be
  // modified. What goes into the entries are the pointers, not the pairs, so they remain good
  // after the temporary list is gone, provided the callers pass literals.
  for (const auto& [parte, transiciones] : partes)
    for (const auto& [de, a] : transiciones) {
      // The party's own entry. The company member is left at its default, so the label must itself
      // be a column of the row, such as "f.dep_rec". A party that has to be looked up in another
      // table cannot go through here; PasosDeEntrega and the instruction's entries carry the SQL
      // for that.
      r.push_back({de, a, parte});
      // The depository's twin of the entry just added. If two parties were given the same
      // transition, this one would appear twice; in the present calls the transitions of a table
      // are all different, so each has a single twin.
      r.push_back({de, a, "depósito"});
    }
  // The entries come out in the order of the arguments, each party's next to the depository's. For
  // a batch that reads: insertion as 'I' by its depositant and by the depository, then 'I' to 'A'
  // twice, then 'I' to 'N' twice.
  return r;
}

}  // namespace duenios_cpp

std::vector<Duenio> DueniosMarbo() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  // State entries are positional: column, steps, refusal, condition, its description, its refusal,
  // its rechecks, closing states and their refusal. CETRADIR has no condition but still writes
  // three blanks and an empty list, or '310' would land in the wrong member. Several openings on
  // the same columns add up: what a load says may change at 'PEND' or 'ERR' by one entry and at
  // 'PEND' or 'OK' by another, so only 'PEND' satisfies both. They are kept apart because an
  // applied row and a failed one get different messages.
  return EnLaBase(
      "marbo",
      {
          // local custody: an operation and its titles are the holder's; a direct transfer presented
          // ('300') is carried out ('310') or returned by its receiver, deleted by its holder alone
          {.tabla = "CEMAENCA",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas =
                            "num_ope, fec_ope, nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, num_isi, tas_fac, "
                            "precio, ind_tas, perio, cod_mon, man_val, ind_mac, ind_ind, ind_fun, ind_fec, ind_bol, "
                            "usu_uso, nem_ava, ind_fluc, ind_amo, por_pre, fec_int, can_amo, fec_pri, fec_emi"}},
          // (a screen's working mark usu_mar is not the holding)
          {.tabla = "CEMADETA",
           .duenio = DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion),
           .otro = kPresentado,
           .cambios = "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, fec_ven, fec_inc, "
                      "nem_cus, sub_cus, ind_blo, ind_gar, usu_sal, nem_lug, ind_exi, ind_exe, est_tit",
           // carrying it out moves the holding (or part of it) to the receiver's new operation
           .pasoDelOtro = {"num_ope, cod_cta, cod_sub, val_fa, usu_mar", kCambio},
           .columnas =
               {.entradas =
                    "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, fec_ven, fec_inc, "
                    "nem_cus, sub_cus, ind_blo, ind_gar, usu_mar, usu_sal, nem_lug, ind_exi, ind_exe, est_tit"}},
          {.tabla = "CETRADIR",
           .duenio = "{fila}.nem_dep",
           .otro = kReceptorDelTraspasoLocal,
           // the receiver carries it out ('310', its new operation) or returns it (his observation)
           .pasoDelOtro = {"cod_est, nue_ope, obs_dev", kCambio},
           .columnas = {.entradas = "num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, monto, observa, obs_dev, "
                                    "id_mot, num_isi, usuario",
                        .estados = {{"cod_est",
                                     PasosDe({{"f.nem_dep", {{"", "300"}}}, {"f.dep_com", {{"300", "310"}}}}),
                                     "El traspaso {fila} no pasa de '{de}' a '{a}' por mano de este usuario: lo presenta "
                                     "quien tiene los títulos ('300') y lo realiza quien los recibe ('310'); no se "
                                     "grabó nada.",
                                     "",
                                     "",
                                     "",
                                     {},
                                     "310",
                                     "El traspaso {fila} ya está realizado ('{de}'): solo el depósito lo cambia o lo "
                                     "elimina; no se grabó nada."}},
                        .aperturas = {{"monto", "cod_est", "300",
                                       "El monto del traspaso {fila} se cambia solo mientras está presentado ('300'); "
                                       "en '{de}' solo el depósito lo cambia: no se grabó nada."}},
                        // what carrying it out leaves: the receiver's new operation and the history of each
                        // holding it moved there
                        .referencias = {{"nue_ope",
                                         "blank while presented; carried out ('310'), the receiver's operation its "
                                         "carrying out made: the operation's date and issue, from its holder, each "
                                         "holding moved from the operation to it at its amount ('TRD' in CEHISENC)",
                                         kTraspasoRealizado,
                                         "El traspaso {fila} queda realizado solo con la operación que recibió quien "
                                         "lo recibe: no se grabó nada."}},
                        .nombre = "f.num_ope"}},
          {.tabla = "CETRADET",
           .duenio = DeCabecera("nem_dep", "marbo.CETRADIR", kOperacion),
           .otro = DeCabecera("dep_com", "marbo.CETRADIR", kOperacion, " and h.cod_est = '300'"),
           .pasoDelOtro = {"nue_ope", kCambio},
           .columnas = {.entradas = "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, monto, nue_ope"}},
          {.tabla = "CEDETTRA",
           .duenio = DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion),
           .otro = kCuentaElegidaPorElReceptor,
           .pasoDelOtro = {"cod_cta, cod_sub", kCambio | kBaja},
           .columnas =
               {.entradas = "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cus_sal, sub_sal, ind_neg",
                // the account a title goes to is its receiver's choice: its holder marks it 000-000
                // and does not redirect it
                .aperturas = {{.columnas = "cod_cta, cod_sub",
                               .estado = nullptr,
                               .estados = nullptr,
                               .mensaje = "La cuenta de destino del título {fila} la escoge quien recibe el traspaso "
                                          "presentado; no se grabó nada.",
                               .mientras = "upper(rtrim((select h.dep_com from marbo.CETRADIR h where h.num_ope = "
                                           "f.num_ope and h.fec_ope = f.fec_ope and h.cod_est = '300'))) = ?2",
                               .comoMientras = "the login is the receiver of the transfer presented",
                               .soloCambios = true,
                               .libre = "f.cod_cta = '000' and f.cod_sub = '000'",
                               .comoLibre = "000-000"}},
                .referencias = {{"cod_cta, cod_sub", "an active account of the holder's or the transfer receiver's branch, or 000-000 (none chosen)",
                                 kCuentaDelTraspaso,
                                 "El título {fila} no va a una cuenta activa de quien lo recibe: no se grabó nada."}},
                .nombre = "f.num_ope || ' ' || f.num_tit"}},
          // an account is its depositant's; an issuer gives its empty holder number (kNumeroDelEmisor)
          {.tabla = "CECUENTA",
           .duenio = "{fila}.nem_dep",
           .otro = kNumeroDelEmisor,
           .pasoDelOtro = {"num_acc", kCambio},
           .antes = true,
           .columnas =
               {.entradas = "nem_dep, nem_suc, cod_cta, cod_sub, cuenta, num_ced, des_cta, des_suc, cta_exe, "
                            "residente, extranjero, email, num_ofi, fec_ven_ofi, fec_mod",
                .estados = {{"estado",
                             // a new account in the state its screen chose, the registry deciding; later its
                             // participant only leaves it pending, the depository moves it on
                             {{"", "A", "f.nem_dep"},
                              {"", "N", "f.nem_dep"},
                              {"", "S", "f.nem_dep"},
                              {"", "P", "f.nem_dep"},
                              {"*", "P", "f.nem_dep"},
                              {"", "A", "depósito"},
                              {"", "N", "depósito"},
                              {"", "S", "depósito"},
                              {"*", "P", "depósito"},
                              {"P", "A", "depósito"},
                              {"P", "N", "depósito"},
                              {"P", "I", "depósito"},
                              {"A", "S", "depósito"},
                              {"A", "N", "depósito"},
                              {"A", "I", "depósito"},
                              {"S", "N", "depósito"},
                              {"S", "I", "depósito"}},
                             "El estado de la cuenta {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su "
                             "participante solo la deja pendiente ('P'); no se grabó nada."}},
                .referencias = {{"tip_per", "a person type in use", kTipoDeLaCuenta,
                                 "La cuenta {fila} nombra un tipo de identificación que no existe o que no se usa: no "
                                 "se grabó nada."},
                                DelRegistro("num_acc", "marbo.CECUENTA",
                                            "La cuenta {fila} se quedaría ligada a un tenedor que no existe: no se "
                                            "grabó nada.",
                                            true)},
                .nombre = "f.nem_dep || ' ' || f.cod_cta || '/' || f.cod_sub"}},
          {.tabla = "CUENTAS_EMISORES_EXENTOS",
           .duenio = "{fila}.nem_dep",
           .columnas =
               {.entradas = "",
                .referencias = {{"nem_emi", "an issuer", kEmisorExento,
                                 "La exención de la cuenta {fila} nombra un emisor que no existe: no se grabó nada."},
                                {"cod_mon", "a currency", kMonedaExenta,
                                 "La exención de la cuenta {fila} nombra una moneda que no existe: no se grabó nada."},
                                {"nem_dep, nem_suc, cod_cta, cod_sub", "an active account of the holder's branch", kCuentaActivaPropia,
                                 "La exención nombra la cuenta {fila}, que no es una cuenta activa del depositante: no "
                                 "se grabó nada."}},
                .nombre = "f.nem_dep || ' ' || f.cod_cta || '/' || f.cod_sub"}},
          // an adjustment is loaded pending and its processing marks it applied or in error
          {.tabla = "AJUSTES_CUENTAS",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "nem_dep, nem_suc, cuenta, tip_per, num_ced, descripcion, residente, extranjero, "
                                    "detalleLeg, detalleVQ, ultima, fechaReg",
                        .estados = {{"estadoLeg",
                                     PasosDe({{"f.nem_dep", {{"", "PEND"}, {"PEND", "OK"}, {"PEND", "ERR"}}}}),
                                     "El ajuste de la cuenta {fila} no pasa de '{de}' a '{a}' por mano de este usuario: "
                                     "se carga pendiente y su proceso lo aplica o lo da por erróneo; no se grabó nada.",
                                     kAjusteAplicado,
                                     "OK only as its processing leaves the account: its values, modified since the load",
                                     "El ajuste de la cuenta {fila} no queda aplicado ('OK') sin que la cuenta tenga sus "
                                     "datos: no se grabó nada.",
                                     {},
                                     "OK",
                                     "El ajuste de la cuenta {fila} ya está aplicado ('{de}'): solo el depósito lo "
                                     "elimina; no se grabó nada.",
                                     false},
                                    {"estadoVQ",
                                     PasosDe({{"f.nem_dep", {{"", "PEND"}, {"PEND", "OK"}, {"PEND", "ERR"}}}}),
                                     "El ajuste de la cuenta {fila} no pasa en el registro de '{de}' a '{a}' por mano de "
                                     "este usuario: se carga pendiente y su proceso lo registra o lo da por erróneo; no "
                                     "se grabó nada.",
                                     kAjusteRegistrado,
                                     "OK only as its processing leaves the registry's account: its values, registered "
                                     "since the load",
                                     "El ajuste de la cuenta {fila} no queda registrado ('OK') sin que la cuenta del "
                                     "registro tenga sus datos: no se grabó nada.",
                                     {},
                                     // the processing leaves it in error whenever the account's state is
                                     "OK, ERR",
                                     "El ajuste de la cuenta {fila} ya se procesó en el registro ('{de}'): solo el "
                                     "depósito lo elimina; no se grabó nada.",
                                     false}},
                        // processed, applied or in error, it says what was done (a new load only marks it
                        // not the last; what was in error is loaded again as a new row)
                        .aperturas = {{kAjusteCargado, "estadoLeg", "PEND, ERR",
                                       "El ajuste de la cuenta {fila} ya está aplicado ('{de}'): lo que dice queda "
                                       "como se aplicó; no se grabó nada."},
                                      {kAjusteCargado, "estadoVQ", "PEND, ERR",
                                       "El ajuste de la cuenta {fila} ya está registrado ('{de}'): lo que dice queda "
                                       "como se registró; no se grabó nada."},
                                      {kAjusteCargado, "estadoLeg", "PEND, OK",
                                       "El ajuste de la cuenta {fila} ya se procesó con error ('{de}'): lo que dice "
                                       "queda como se procesó; se corrige con una nueva carga. No se grabó nada."},
                                      // what each processing answered is written as it moves the row from 'PEND'
                                      {"detalleLeg", "estadoLeg", "PEND",
                                       "El ajuste de la cuenta {fila} ya se procesó ('{de}'): lo que respondió su "
                                       "proceso queda como respondió; no se grabó nada."},
                                      {"detalleVQ", "estadoVQ", "PEND",
                                       "El ajuste de la cuenta {fila} ya se procesó en el registro ('{de}'): lo que "
                                       "respondió el registro queda como respondió; no se grabó nada."}},
                        .nombre = "f.nem_dep || ' ' || f.cuenta"}},
          // a typed pending operation is the seller's; its buyer accepts or rejects the delivery that
          // waits for it ('011': the states of the operation and its titles, a title's return mark),
          // its issuer types
          {.tabla = "CEOPENDI",
           .duenio = "{fila}.pue_ven",
           .otro = AlComprador("{fila}.est_ope", "{fila}.pue_com"),
           // of the operation its issuer changes only the state and the balance left to type, never
           // the seller's terms
           .otrosPasos = {{kEmisorDelPendiente, {"est_ope, sal_pen", kCambio}}},
           .pasoDelOtro = {"est_ope", kCambio},
           .columnas =
               {.entradas =
                    "num_ope, fec_ope, ind_mer, nem_ava, tas_fac, precio, perio, fec_ven, fec_int, "
                    "fec_pla, val_fa, pue_ven, suc_ven, mon_liq, cus_sal, sub_sal, gar_rec, dia_rec, "
                    "ind_paq, des_tit, ind_flu, ind_amo, ind_fue, ope_ant, nem_lug, fec_emi",
                .dominios = {Positivo("val_fa", "El facial de la operación {fila} debe ser mayor que cero: no se grabó "
                                                "nada.")},
                .derivadas = {{"sal_pen",
                               "what its titles leave of its face: within it, as the titles typed are",
                               kSaldoDelPendiente,
                               "El saldo pendiente de la operación {fila} y sus títulos no salen de su facial: no se "
                               "grabó nada.",
                               {{"marbo", "CETITULO", kPendienteDelTitulo}}}},
                .estados = {{"est_ope",
                             PasosDeEntrega({"f.pue_ven"}, {"f.nem_emi"}, {"f.pue_com"}),
                             "La operación {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su vendedor la "
                             "entrega al depósito ('001'), su emisor al comprador ('011') y el comprador la acepta "
                             "('002') o la rechaza; no se grabó nada.",
                             kOperacionRecibida,
                             "received ('002') only with every title received",
                             "La operación {fila} queda recibida solo con todos sus títulos recibidos: no se grabó nada.",
                             {{"marbo", "CETITULO", kPendienteDelTitulo}},
                             kRecibidos,
                             "La operación {fila} ya está recibida ('{de}'): solo el depósito la cambia o la elimina; no "
                             "se grabó nada."}},
                .aperturas = {{"val_fa, tas_fac, precio, perio, fec_ven, fec_int, fec_pla, fec_emi", "est_ope", "000",
                               "El facial, las tasas y las fechas de la operación {fila} se digitan mientras está "
                               "digitada ('000'); en '{de}' solo el depósito los cambia: no se grabó nada."},
                              // the buyer takes the buyer's steps: handed over, the seller does not rename him
                              {"pue_com, suc_com", "est_ope", "000",
                               "El comprador de la operación {fila} se digita mientras está digitada ('000'); en "
                               "'{de}' solo el depósito lo cambia: no se grabó nada."},
                              // what its issuer delivers or its buyer accepts is the issue it was typed with
                              {"nem_emi, nem_ins", "est_ope", "000",
                               "El emisor y el instrumento de la operación {fila} se digitan mientras está digitada "
                               "('000'); en '{de}' solo el depósito los cambia: no se grabó nada."},
                              // back at '000' after a partial acceptance, what was received stays as received
                              {"val_fa, pue_com, suc_com, nem_emi, nem_ins, cus_sal, sub_sal", "est_ope", "000",
                               "La operación {fila} tiene títulos que su comprador ya recibió: su comprador, su "
                               "emisor, su facial y su custodia de salida quedan como los recibió; no se grabó nada.",
                               nullptr, kSinTitulosRecibidos, "no title of it is received"}},
                // the issuer's steps are the company nem_emi names: a seller naming itself, or an issuer
                // of another instrument, takes none
                .referencias = {{"nem_emi", "an issuer", kEmisorExento,
                                 "La operación {fila} no nombra un emisor que exista: no se grabó nada."},
                                {"pue_com, suc_com", "a depositant's branch", kCompradorYSucursal,
                                 "La operación {fila} no nombra un comprador y una sucursal que existan: no se grabó "
                                 "nada."},
                                {"nem_ins", "an instrument its issuer has registered, active", kInstrumentoDelEmisor,
                                 "El emisor de la operación {fila} no tiene inscrito su instrumento: no se grabó "
                                 "nada."}},
                .nombre = "f.num_ope"}},
          {.tabla = "CETITULO",
           .duenio = DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
           .otro = AlComprador("{fila}.est_tit", DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero)),
           // its issuer types it while the operation waits for it, and delivers it or takes it back
           .otrosPasos = {{EmisorTipeando("'000'"), {nullptr, kAlta | kCambio | kBaja}},
                          {EmisorTipeando("'000', '011'"), {"est_tit, ind_imp", kCambio}}},
           .pasoDelOtro = {"est_tit", kCambio},
           .columnas = {.entradas = "num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, fec_ven, ind_exi, "
                                    "ind_ext, ind_imp, num_lot, num_ent, con_dev",
                        .dominios = {Positivo("val_fa", "El facial del título {fila} debe ser mayor que cero: no se "
                                                        "grabó nada.")},
                        .estados = {{"est_tit",
                                     PasosDeEntrega({"operación.pue_ven", kVendedorDelTitulo.c_str()},
                                                    {"operación.nem_emi", kEmisorDelTituloPendiente.c_str()},
                                                    {"operación.pue_com", kCompradorDelTitulo.c_str()}),
                                     "El título {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su "
                                     "vendedor lo entrega al depósito ('001'), su emisor al comprador ('011') y el "
                                     "comprador lo acepta ('002') o lo rechaza; no se grabó nada.",
                                     kTituloRecibido,
                                     "received ('002') only with its distribution, the title's whole face",
                                     "El título {fila} queda recibido solo con su distribución completa: no se grabó "
                                     "nada.",
                                     {{"marbo", "CEDISENT", kTituloDeLaDistribucionEscrita}},
                                     kRecibidos,
                                     "El título {fila} ya está recibido ('{de}'): solo el depósito lo cambia o lo "
                                     "elimina; no se grabó nada."}},
                        .aperturas = {{"val_fa, fec_ven", "est_tit", "000",
                                       "El facial y el vencimiento del título {fila} se digitan mientras está digitado "
                                       "('000'); en '{de}' solo el depósito los cambia: no se grabó nada."}},
                        .nombre = "f.num_ope || ' ' || f.num_tit"}},
          {.tabla = "CEDETITU",
           .duenio = DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
           .otro = DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero, " and h.est_ope = '011'"),
           .otrosPasos = {{EmisorTipeando("'000'"), {nullptr, kAlta | kCambio | kBaja}}},
           .pasoDelOtro = {"ind_dev", kCambio},
           .columnas =
               {.entradas = "num_ope, fec_pri, por_pre, pue_ven, suc_ven, nem_emi, pue_com, des_tit, nem_ins, ind_dev",
                .cabecera = DeLaOperacion("El detalle de los títulos de la operación {fila} es de una operación ya "
                                          "recibida ('{de}'): solo el depósito lo cambia o lo elimina; no se grabó "
                                          "nada."),
                .nombre = "f.num_ope"}},
          {.tabla = "CEOPEDEN",
           .duenio = DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
           .otro = DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero),
           // its issuer counts the titles it types, and sets the count back as it deletes them
           .pasoDelOtro = {"tit_dig", kCambio},
           .columnas = {.entradas = "num_ope, con_ope, can_tit, val_fa, tit_dig, ind_exe, ind_exi, cus_ent, sub_ent, "
                                    "cod_cta, cod_sub",
                        .dominios = {Positivo("can_tit, val_fa", "La cantidad de títulos y el facial de la "
                                                                 "denominación {fila} deben ser mayores que cero: no "
                                                                 "se grabó nada."),
                                     {"can_tit, val_fa", "within its operation's face, with the other denominations",
                                      kDenominacionesDelPendiente,
                                      "La denominación {fila} y las demás de su operación suman más que el facial "
                                      "de la operación: no se grabó nada.",
                                      {{"marbo", "CEOPENDI", kDenominacionesDeLaOperacion}}}},
                        .cabecera = DeLaOperacion("La denominación {fila} es de una operación ya recibida ('{de}'): "
                                                  "solo el depósito la agrega, la cambia o la elimina; no se grabó "
                                                  "nada."),
                        .nombre = "f.num_ope || ' ' || f.con_ope"}},
          // the issuer's register: a holder (see kAccionista); its link to an issuer, with the way the
          // issuer pays it, is the issuer's and kept by the holder's participants for their clients; the
          // book of shares and the meetings, their events and beneficiaries are the issuer's
          {.tabla = "CACCIONI",
           .duenio = kAccionista,
           .columnas = {.entradas = "num_acc, nom_acc, dir_acc, apa_pos, tel_hab, tel_ofi1, tel_ofi2, "
                                    "num_fax1, num_fax2, dir_int, cod_pai, apellido1, apellido2, nombres, estado, "
                                    "fecha_ingreso, exento, oficio_exento, fecha_ven_oficio, fecha_nacimiento",
                        // the register's screen never changes a holder's identification: whose client it is
                        // follows from it
                        .aperturas = {{"tip_per, num_ced", "estado", "IA, IR",
                                       "El tenedor {fila} ya no espera su primera confirmación ('{de}'): solo el "
                                       "depósito cambia su identificación; no se grabó nada."}},
                        .referencias = {{"tip_per, num_ced", "a person type in use, and a number of its form",
                                         kIdentificacionDelTenedor,
                                         "El tenedor {fila} lleva un tipo de identificación que no existe o que no se "
                                         "usa, o un número que no es de ese tipo: no se grabó nada."},
                                        DelRegistro("representante", "marbo.CACCIONI",
                                                    "El tenedor {fila} se quedaría sin su representante legal: no se "
                                                    "grabó nada.",
                                                    true, "representante")},
                        .nombre = "f.tip_per || ' ' || f.num_ced"}},
          // read before the write: a holder's link is made by those keeping it before the link
          {.tabla = "CACCIEMI",
           .duenio = kEmisorDelTenedor,
           .otro = Lista(CuentasDelTenedor("= {fila}.num_acc")),
           // the register's screen links a client to an issuer, sets how it is paid, or unlinks it
           .pasoDelOtro = {"pago_dividendos, cuenta, banco", kAlta | kCambio | kBaja},
           .antes = true,
           .columnas = {.entradas = "nem_emi, pago_dividendos, cuenta, banco",
                        .dominios = {{"pago_dividendos",
                                      "'1' to '4' (at the issuer's offices, by mail, to a bank account, to the "
                                      "depositant's account), or none",
                                      UnaDe("pago_dividendos", "'1', '2', '3', '4'"),
                                      "La forma de pago de dividendos de la relación {fila} no es 1, 2, 3 ni 4: no se "
                                      "grabó nada."}},
                        .referencias = {DelRegistro("num_acc", "marbo.CACCIEMI",
                                                    "La relación {fila} con su emisor se quedaría sin su tenedor: no "
                                                    "se grabó nada.")},
                        .nombre = "f.num_acc || ' ' || f.nem_emi"}},
          // local custody: a delivery's return observations and distribution are its buyer's step
          // alone (no seller writes them: what the buyer accepted stays his), an operation's totals
          // its holder's (and the receiver's of its transfer, carrying it out)
          {.tabla = "CEOBSEDE",
           .duenio = "''",
           .otro = DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero),
           // rejecting the delivery, with its reason
           .pasoDelOtro = {nullptr, kAlta},
           .columnas = {.entradas = "num_ope, nem_dev, observa"}},
          {.tabla = "CEDISENT",
           .duenio = "''",
           .otro = DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero, " and h.est_ope = '011'"),
           // accepting a title waiting for him distributes it anew; rejecting the delivery takes back
           // the distribution of what still waits
           .pasoDelOtro = {nullptr, kAlta | kBaja},
           .columnas =
               {.entradas = "cod_cta, cod_sub",
                .derivadas =
                    {{"monto", "the received title's face, split among the buyer's accounts", kDistribucionDelTitulo,
                      "La distribución del título {fila} pasa de su facial o no es mayor que cero: no se grabó nada."}},
                .referencias =
                    {{"num_ope, num_tit, conse", "a title of a pending operation", kTituloDistribuido,
                      "La distribución del título {fila} no nombra un título que exista: no se grabó nada.",
                      {{"marbo", "CETITULO", kDistribucionesDelTitulo},
                       {"marbo", "CEOPENDI", kDistribucionesDelPendiente}}}},
                .nombre = "f.num_ope || ' ' || f.num_tit"}},
          {.tabla = "CEMATOTA",
           .duenio = DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion),
           // the receiver of its transfer presented, else of the last carried out
           .otro = DeCabecera("dep_com", "marbo.CETRADIR", kOperacion, " order by h.nue_ope = '' desc, h.nue_ope desc"),
           // carrying it out moves holdings off the operation, which counts them again
           .pasoDelOtro = {"can_tit, cen_fa, val_fa, exa", kCambio},
           // whoever writes them, its counts are what its titles make of them (the server's triggers
           // count as the titles move)
           .columnas = {.entradas = "num_ope, fec_ope, can_tit, cen_fa, val_fa, exa",
                        .aperturas = {{.columnas = "can_tit, cen_fa, val_fa, exa",
                                       .estado = nullptr,
                                       .estados = nullptr,
                                       .mensaje = "Los totales de la operación {fila} no son los de sus títulos: "
                                                  "solo el depósito los cambia; no se grabó nada.",
                                       .mientras = TotalDeSusTitulos("f"),
                                       .comoMientras = "they are what its titles make of them: their count, their "
                                                       "face in cents and in units, exa 1 only while the cents are "
                                                       "exact"}},
                        .nombre = "f.num_ope"}},
          {.tabla = "CEVENDIA",
           .duenio = "{fila}.nem_dep",
           .columnas =
               {.entradas =
                    "fec_pro, num_ope, num_tit, num_amo, num_cup, nem_dep, nem_suc, nem_emi, nem_ins, serie, num_isi, "
                    "nem_cus, nem_sub, des_cus, cod_cta, cod_sub, fec_ven, val_fac, val_can, tip_ven, dias, cod_mon, "
                    "lugar, nom_lugar, tasa, perio, fec_inc, ind_exi, ind_exe, estado, recompra"}},
          // the depository's consecutives: any login takes the next number of a key that exists
          {.tabla = "CECONSEC",
           .duenio = kDelDeposito,
           .otro = kDeCualquiera,
           .pasoDelOtro = {"ultimo", kCambio},
           .columnas = {.entradas = "cod_sis, cod_fue, cod_tip, des_con, ultimo"}},
      });
}

// Declares the custodia tables. Rules here often depend on more than the row written, and each
// then lists the tables whose writes must bring the check back, some of them in marbo: a change in
// CEMISION checks the book movements and beneficiaries again, one in CEMISORE the meetings, one in
// CACCIONI whatever names the holder. A new rule that reads a further table needs that table in
// its list, or a later write there could leave rows that no longer satisfy it.
std::vector<Duenio> DueniosCustodia() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  // Openings combine here too. A sale's face may change while the sale is 'P', and, by a second
  // entry, only if its buyer has not distributed it; the branch is stricter and also wants no
  // assignment under it. Openings are positional: columns, state column, open states, refusal, a
  // party, a further condition and its description, so those without a party write nullptr to
  // reach the condition. `aceptado` does the reverse and stops at the party, "f.pue_com", since
  // accepting belongs to the buyer although the row is the seller's.
  return EnLaBase(
      "custodia",
      {
          // repo in account and repurchase guarantees: the participant's, decided by the trust
          {.tabla = "REPORTOSCUENTA",
           .duenio = "{fila}.nem_dep",
           .fideicomiso = true,
           .columnas =
               {.entradas =
                    "IdReporto, FechaRegistro, nem_dep, nem_suc, cuenta, PuestoRepresentante, dep_destino, "
                    "suc_destino, cuenta_destino, nem_emi, nem_ins, serie, isin, cenac, MonedaIsin, MonedaValoracion, "
                    "MontoTraspasado, MontoPendiente, MontoLiquidado, MontoDevuelto, MontoVencido, "
                    "FechaVencimiento, PrecioSucio, PorcMargen, PorcCumplimiento, TipoCartera, EsEfectivo",
                .derivadas = {{"MontoRechazado", "what its details rejected, contributions and returns",
                               kRechazadoDelReporto,
                               "El monto rechazado del reporto {fila} se deriva de los aportes y las devoluciones "
                               "rechazados de sus detalles: no se escribe por otro camino; no se grabó nada.",
                               {{"custodia", "DETREPORTOSCUENTA", kReportoDelDetalle}}}},
                .nombre = "f.IdReporto"}},
          {.tabla = "DETREPORTOSCUENTA",
           .duenio = DeCabecera("nem_dep", "custodia.REPORTOSCUENTA", "h.IdReporto = {fila}.IdReporto"),
           .fideicomiso = true,
           .columnas = {.entradas =
                            "IdDetalle, IdReporto, FechaRegistro, OperSalida, FechaOperSalida, OperEntrada, "
                            "FechaOperEntrada, Depositaria, CuentaDepositaria, Titulo, Consecutivo, MontoTraspasado, "
                            "MontoLiquidado, MontoDevuelto, MontoPendiente, MontoRechazado, MontoVencido, Estado, "
                            "UsuarioIncluye, UsuarioConfirma, UsuarioDevolucion, UsuarioConfDevolucion, "
                            "FechaConfirmacion, FechaDevolucion, IdTraspaso, IdDevolucion",
                        .dominios = {{"IdTraspaso", "some letter or digit once an outside contribution is approved",
                                      kNumeroSacDelAporte,
                                      "El aporte {fila} se aprueba con su número de traspaso de SAC: no se grabó nada."}},
                        .nombre = "f.IdReporto || '/' || f.IdDetalle"}},
          // a balance, amounts and all: valued again by its participant's own moves, the trust's
          // decisions and a price written (by the administrator alone: no screen writes prices)
          {.tabla = "SALDOREPORTOCUENTA",
           .duenio = "{fila}.nem_dep",
           .fideicomiso = true,
           .columnas = {.entradas = "Id, FechaSaldo, nem_dep, cuenta, nem_suc, Moneda, TipoCartera, "
                                    "SaldoVencido, PorcDesmejora, PorcMargen, MontoDesmejora, "
                                    "PorcCumplimiento",
                        .derivadas = {Figura("SaldoValorado",
                                             "what its contributions, returns and revaluations ('AP', 'DV', 'RV') "
                                             "credit less what they debit, to its day",
                                             kValoradoDelSaldo, "El saldo valorado del saldo de reporto {fila} se deriva de sus movimientos: no se escribe por otro "
                                             "camino; no se grabó nada."),
                                      Figura("SaldoMargen", "what its margin movements ('MG') debit less what they "
                                                            "credit, to its day",
                                             kMargenDelSaldo, "El margen del saldo de reporto {fila} se deriva de sus movimientos: no se escribe por otro camino; "
                                             "no se grabó nada."),
                                      Figura("SaldoCumplimiento",
                                             "what its compliance movements ('CU') debit less what they credit, to "
                                             "its day",
                                             kCumplimientoDelSaldo, "El cumplimiento del saldo de reporto {fila} se deriva de sus movimientos: no se escribe por otro "
                                             "camino; no se grabó nada."),
                                      Figura("SaldoBloqueado, SaldoPignorado, SaldoPosicionesAbiertas",
                                             "together, what its settlement movements ('LQ') debit less what they "
                                             "credit, to its day",
                                             kRetenidoDelSaldo, "Lo bloqueado, pignorado y en posiciones abiertas del saldo de reporto {fila} se deriva de sus "
                                             "movimientos: no se escribe por otro camino; no se grabó nada."),
                                      Figura("SaldoDevuelto",
                                             "what its returns' movements ('DV') of its day debit less what they "
                                             "credit",
                                             kDevueltoDelSaldo, "El saldo devuelto del saldo de reporto {fila} se deriva de sus movimientos: no se escribe por otro "
                                             "camino; no se grabó nada."),
                                      {"SaldoRechazado",
                                       "what its entries rejected on its day, contributions and returns, each "
                                       "entry's valued at that day's price and rate",
                                       kRechazadoDelSaldo,
                                       "El saldo rechazado del saldo de reporto {fila} se deriva de los aportes y "
                                       "las devoluciones rechazados del día: no se escribe por otro camino; no se "
                                       "grabó nada.",
                                       {{"custodia", "DETREPORTOSCUENTA", kSaldosDelDetalle}}},
                                      {"SaldoPendienteValorado",
                                       "the contributions of its entries waiting at the end of its day "
                                       "(registered by then, 'INCL' or confirmed later), each entry's valued at "
                                       "that day's price and rate",
                                       kPendienteDelSaldo,
                                       "El saldo pendiente valorado del saldo de reporto {fila} se deriva de los "
                                       "aportes que esperan aprobación: no se escribe por otro camino; no se grabó "
                                       "nada.",
                                       {{"custodia", "DETREPORTOSCUENTA", kSaldosDelDetalle}}},
                                      Figura("SaldoDisponible",
                                             "its valued amount less margin, compliance, blocked, pledged and open "
                                             "positions",
                                             kDisponibleDelSaldo, "El saldo disponible del saldo de reporto {fila} es su saldo valorado menos lo que lo retiene: no se "
                                             "escribe por otro camino; no se grabó nada."),
                                      Figura("SaldoSobreGiro", "what is available below zero, else zero",
                                             kSobregiroDelSaldo, "El sobregiro del saldo de reporto {fila} es lo que le falta a su disponible: no se escribe por otro "
                                             "camino; no se grabó nada.")},
                        .nombre = "f.Id || ' del ' || substr(f.FechaSaldo, 1, 10)"}},
          {.tabla = "CONTRATOSREPORTOCUENTA",
           .duenio = "{fila}.nem_dep",
           .fideicomiso = true,
           .columnas =
               {.entradas =
                    "Contrato, nem_dep, nem_suc, Renovar, isin, Moneda, cuenta, Monto, FechaLiquidacion, Estado"}},
          {.tabla = "CORREOSREPORTOCUENTA",
           .duenio = "{fila}.Entidad",
           .fideicomiso = true,
           .columnas = {.entradas = "Entidad, Correo"}},
          // a book movement: its issue's issuer's, and no holder holds less than nothing
          {.tabla = "ACC_MOVIMIENTO",
           .duenio = "{fila}.nem_emi",
           .columnas = {.entradas = "movimiento, fecha, hora, tipo, pue_ven, pue_com, documento, cantidad, anotada, "
                                    "recompra, bolsa, precio",
                        .dominios = {{"cantidad, fecha",
                                      "with the holder's other movements of the issue, its balance at no date below "
                                      "zero",
                                      kSaldoDelTenedor,
                                      "El movimiento {fila} del libro de accionistas deja a su tenedor con menos que "
                                      "nada de su emisión: no se grabó nada.",
                                      {{"custodia", "ACC_MOVIMIENTO", kMovimientosDelTenedor}}}},
                        .referencias = {DelRegistro("num_acc", "custodia.ACC_MOVIMIENTO",
                                                    "El movimiento {fila} del libro de accionistas se quedaría sin su "
                                                    "tenedor: no se grabó nada."),
                                        {"nem_emi, nem_ins, cod_emi",
                                         "an issue of its issuer (marbo..CEMISION), with its shares issued (ACC_EMISION)",
                                         kEmisionDelMovimiento,
                                         "El movimiento {fila} del libro de accionistas no nombra una emisión de su "
                                         "emisor con sus acciones emitidas: no se grabó nada.",
                                         {{"marbo", "CEMISION", kMovimientosDeLaEmision},
                                          {"custodia", "ACC_EMISION", kMovimientosDeLaEmision}}}},
                        .nombre = "f.movimiento"}},
          {.tabla = "ACC_EMISION",
           .duenio = "{fila}.nem_emi",
           .columnas = {.entradas = "nem_emi, nem_ins, cod_emi, emitidas, no_desmaterializadas, valor_nominal"}},
          {.tabla = "AES_ASAMBLEA_ACCIONISTA",
           .duenio = "{fila}.emisor",
           .columnas = {.entradas = "asamblea, fecha_asamblea, descripcion, fecha_corte_asamblea",
                        .referencias = {{"emisor", "an issuer, as it is stored", kEmisorDeLaAsamblea,
                                         "La asamblea {fila} no nombra un emisor tal como está registrado (en "
                                         "mayúsculas, sin blancos): no se grabó nada.",
                                         {{"marbo", "CEMISORE", kAsambleasDelEmisor}}}},
                        .nombre = "f.asamblea"}},
          {.tabla = "AES_SUCESO_FINANCIERO",
           .duenio = kDeLaAsamblea,
           .columnas = {.entradas = "asamblea, suceso, tipo_suceso, estado, origen, fecha_registro, fecha_ejecucion, "
                                    "fecha_corte_suceso, nota, tipo_accion"}},
          // an event's beneficiary: a holder of the book at the record date, of an issue of the event's
          // issuer, paid what the event gives its shares
          {.tabla = "AES_SUCESO_BENEFICIARIO",
           .duenio = kDeLaAsamblea,
           .columnas =
               {.entradas = "asamblea, suceso, nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, "
                            "cantidad_ceb, cantidad_cfb, aumento_ceb, aumento_cfb, monto_isr_ceb, monto_isr_cfb, "
                            "pago_dividendos",
                .dominios =
                    {NoNegativo("cantidad_ceb, cantidad_cfb, aumento_ceb, aumento_cfb",
                                "Los montos del beneficiario {fila} no pueden ser menores que cero: no se grabó "
                                "nada."),
                     DelLibroAlCorte("with the holder's other rows of the event and issue, its holdings of the "
                                     "issue in the book at the event's record date",
                                     kSaldoAlCorte,
                                     "Los saldos del beneficiario {fila} no son lo que el libro de accionistas le da "
                                     "a la fecha de corte del suceso: no se grabó nada."),
                     DelLibroAlCorte("of a cash dividend, the part bought on the exchange the book's net of those "
                                     "movements (within none and the holding), the rest off it",
                                     kEnBolsaAlCorte,
                                     "Los saldos en bolsa y fuera de bolsa del beneficiario {fila} no son lo que el "
                                     "libro de accionistas le da a la fecha de corte del suceso: no se grabó nada."),
                     {"aumento_ceb, aumento_cfb",
                      "the issue's increases over all its events, with what its book holds, within its shares issued",
                      kAumentosDeLaEmision,
                      "Los aumentos de la emisión del beneficiario {fila} en sus sucesos exceden las acciones "
                      "emitidas que su libro de accionistas no tiene: no se grabó nada.",
                      {{"custodia", "ACC_EMISION", kBeneficiariosDeLaEmision},
                       {"custodia", "ACC_MOVIMIENTO", kBeneficiariosDeLaEmision}}},
                     {"aumento_ceb, aumento_cfb", "none but on an event that gives shares ('SP', 'CA', 'AU', 'DE')",
                      kAumentoDelSuceso,
                      "El suceso del beneficiario {fila} no da aumento de acciones: no se grabó nada.",
                      {{"custodia", "AES_SUCESO_FINANCIERO", kBeneficiariosDelSuceso}}},
                     {"monto_isr_ceb, monto_isr_cfb", "at least zero, within its dividend", kImpuestoDelDividendo,
                      "El impuesto del beneficiario {fila} no puede ser negativo ni exceder su dividendo: no se grabó "
                      "nada."},
                     {"pago_dividendos", "'A' (shares) or 'F' (closed funds), or none", UnaDe("pago_dividendos", "'A', 'F'"),
                      "El pago de dividendos del beneficiario {fila} no es 'A' (acciones) ni 'F' (fondos cerrados): no "
                      "se grabó nada."}},
                .derivadas = {DividendoDelSuceso("monto_div_ceb", kDividendoCeb),
                              DividendoDelSuceso("monto_div_cfb", kDividendoCfb),
                              DelSuceso("fraccion",
                                        "at least zero and under one share: its shares times an event in "
                                        "securities' factor less the whole shares it gives (none for any other event)",
                                        kFraccionDelSuceso,
                                        "La fracción del beneficiario {fila} no es la que el suceso deja de sus "
                                        "acciones: no se grabó nada."),
                              DelSuceso("monto_fraccion", "its fraction at the event's market value, to the cent",
                                        kMontoDeLaFraccion,
                                        "El monto de la fracción del beneficiario {fila} no es el que el suceso le "
                                        "da: no se grabó nada.")},
                .referencias = {{"instrumento, emision",
                                 "an issue of the event's issuer, its codes as the issue stores them, with its shares "
                                 "issued (ACC_EMISION)",
                                 kEmisionDelSuceso,
                                 "La emisión del beneficiario {fila} no es del emisor del suceso tal como está "
                                 "registrada (en mayúsculas, sin blancos) con sus acciones emitidas: no se grabó nada.",
                                 {{"custodia", "AES_ASAMBLEA_ACCIONISTA", kBeneficiariosDeLaAsamblea},
                                  {"marbo", "CEMISION", kBeneficiariosDeLaEmision},
                                  {"custodia", "ACC_EMISION", kBeneficiariosDeLaEmision}}},
                                DelRegistro("num_acc", "custodia.AES_SUCESO_BENEFICIARIO",
                                            "El beneficiario {fila} se quedaría sin su tenedor: no se grabó nada.")},
                .nombre = "f.asamblea || '.' || f.suceso || ' ' || rtrim(f.num_acc) || ' ' || rtrim(f.instrumento) || "
                          "' ' || rtrim(f.emision)"}},
          // international positions: the depositant's; entered and annotated by the depository
          {.tabla = "INT_CUSTODIA",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "nem_dep, nem_suc, cod_custodio, num_cuenta, asiento, operacion, fecha_ingreso, "
                                    "facial, costo",
                        .dominios = {NoNegativo("costo", "El costo de la posición {fila} no puede ser negativo: no se "
                                                         "grabó nada.")},
                        .derivadas =
                            {{"facial_anotado",
                              "what the lines in force of its annotations hold",
                              kAnotadoDeLaPosicion,
                              "El facial anotado de la posición {fila} se deriva de sus anotaciones: no se escribe por "
                              "otro camino; no se grabó nada.",
                              {{"custodia", "INT_ANOTACION_CUSTODIA", kPosicionDeLaAnotacion},
                               {"custodia", "INT_ANOTACION", kPosicionesDeLaAnotacion}}},
                             {"facial_liquidado", "what its sales settled, within its face", kLiquidadoDeLaPosicion,
                              "El facial liquidado de la posición {fila} no sale de su facial: no se grabó nada."},
                             {"facial_proceso", "what its sales hold in process, within its face", kProcesoDeLaPosicion,
                              "El facial en proceso de la posición {fila} no sale de su facial: no se grabó nada."}},
                        .referencias = {{"nem_emi, nem_ins, cod_emi", "an issue", kEmisionDeLaPosicion,
                                         "La posición {fila} no nombra una emisión que exista: no se grabó nada."},
                                        {"cod_cta, cod_sub",
                                         "an account of the holder's branch, active for a position entering it, "
                                         "suspended or pending too for one it holds",
                                         kCuentaDeLaPosicion,
                                         "La posición {fila} no está en una cuenta activa de su depositante: no se "
                                         "grabó nada.",
                                         {},
                                         kCuentaActivaPropia}},
                        .nombre = "f.operacion || ' ' || f.cod_cta || f.cod_sub"}},
          // international custody: a sale is the seller's, its buyer confirms it while pending ('P':
          // what it accepted and what is assigned to it); a direct transfer is its sender's, closed ('C') its receiver
          // accepts it or returns it, and the receipt is the receiver's, inserted by the sender as he
          // closes it and deleted as he takes it back (never changed by him)
          {.tabla = "INT_OPERACION_VENTA",
           .duenio = "{fila}.nem_dep",
           .otro = kCompradorDeLaVenta,
           .pasoDelOtro = {"aceptado, asignado", kCambio},
           .columnas =
               {.entradas = "venta, fecha_venta, fecha_pacto, fecha_cumplimiento, fecha_pago, fecha_vencim, nem_dep, "
                            "nem_suc, suc_com, tasa, periodicidad, facial, "
                            "facial_negociado, precio, recompra, origen, tipo_operacion, aceptado",
                .dominios = {Positivo("facial, facial_negociado", "El facial y el facial negociado de la venta {fila} "
                                                                  "deben ser mayores que cero: no se grabó nada.")},
                .derivadas = {{"asignado",
                               "what the seller's assignments convert to and the buyer's distribution holds, "
                               "never beyond its face",
                               kAsignadoDeLaVenta,
                               "El monto asignado de la venta {fila} se deriva de sus asignaciones: es lo que "
                               "ellas cubren, sin pasar el facial de la venta; no se grabó nada.",
                               {{"custodia", "INT_ASIGNACION_VENTA", kVentaDeLaAsignacion},
                                {"custodia", "INT_DISTRIBUCION_COMPRA", kVentaDeLaAsignacion}}}},
                .estados = {{"estado",
                             {{"", "P", "f.nem_dep"},
                              {"", "P", "depósito"},
                              {"", "L", "depósito"},
                              {"P", "L", "depósito"},
                              {"L", "P", "depósito"}},
                             "La venta {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su vendedor la "
                             "registra pendiente ('P') y su liquidación es del depósito; no se grabó nada.",
                             "",
                             "",
                             "",
                             {},
                             "L",
                             "La venta {fila} ya está liquidada ('{de}'): solo el depósito la cambia o la elimina; no se "
                             "grabó nada."}},
                .aperturas = {{"facial, facial_negociado, precio", "estado", "P",
                               "El facial y el precio de la venta {fila} se cambian solo mientras está pendiente "
                               "('P'); en '{de}' solo el depósito los cambia: no se grabó nada."},
                              {"aceptado", "estado", "P",
                               "La aceptación de la venta {fila} es de su comprador, mientras está pendiente ('P'): "
                               "no se grabó nada.",
                               "f.pue_com"},
                              // distributed by its buyer, the seller does not re-address it, sell another issue
                              // nor retype or redate what the buyer took
                              {"pue_com, suc_com, facial, nem_emi, nem_ins, cod_emi, tipo_operacion, "
                               "fecha_cumplimiento",
                               "estado", "P",
                               "La venta {fila} ya la distribuyó su comprador: su comprador, su emisión, su facial, su "
                               "tipo y su fecha de cumplimiento quedan como los tomó; no se grabó nada.",
                               nullptr, kVentaSinDistribuir, "its buyer has not distributed it"},
                              // its assignments reserve positions of its branch, its distribution was taken there
                              {"nem_suc", "estado", "P",
                               "La venta {fila} tiene asignaciones o la distribuyó su comprador: su sucursal queda "
                               "como está; no se grabó nada.",
                               nullptr, kVentaSinAsignarNiDistribuir, "no assignment and no distribution stands under it"}},
                .referencias = {{"nem_emi, nem_ins, cod_emi", "an issue, the issue of its assignments",
                                 kEmisionDeLaVenta,
                                 "La venta {fila} no nombra una emisión que exista o no es la de sus asignaciones: no "
                                 "se grabó nada.",
                                 {{"custodia", "INT_ASIGNACION_VENTA", kVentaDeLaAsignacion}}},
                                {"pue_com", "a depositant", kCompradorDepositante,
                                 "La venta {fila} no nombra un comprador que sea depositante: no se grabó nada."}},
                .nombre = "f.venta"}},
          {.tabla = "INT_ASIGNACION_VENTA",
           .duenio = DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.venta"),
           .columnas = {.entradas = "venta, operacion, cod_cta, cod_sub, con_ope, cod_custodio, num_cuenta, nem_emi, "
                                    "nem_ins, cod_emi, monto, titulos, conversion, usuario"}},
          {.tabla = "INT_VENCIMIENTO_PAGO",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "operacion, fecha_pago, moneda, num_isi, nem_emi, nem_ins, nem_dep, nem_suc, "
                                    "cod_cta, cod_sub, cod_custodio, tasa, interes, amortizacion, cargo_servicio, "
                                    "texto, tipo_pago, tipo_cambio, monto_total, confirmado, recompra, proyectado"}},
          {.tabla = "INT_TRANS_EFECTIVO",
           .duenio = "{fila}.nem_dep",
           .columnas =
               {.entradas =
                    "instruccion, nem_dep, nem_suc, cod_mon_com, cod_mon_ven, nem_ban, num_cuenta_local, cod_pai, "
                    "cod_banco, localizacion, branch_code, num_cuenta_banco, cod_beneficiario, tipo_tran"}},
          {.tabla = "INT_INTERNAS_VENTAS",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "instruccion, nem_dep, nem_suc, operacion, nem_emi, nem_ins, cod_emi"}},
          {.tabla = "INT_INTERNAS_COMPRAS",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "instruccion, nem_dep, nem_suc, operacion, nem_emi, nem_ins, cod_emi"}},
          // a batch is included, then confirmed into custody ('A') or annulled ('N') by its depositant,
          // once: what it brought into custody is not brought again
          {.tabla = "INT_LOTE",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "nem_dep, nem_suc, cod_custodio, lote, fecha, cod_mon_ori, cod_mon_con, "
                                    "ultimo_asignado, monto",
                        .estados = {{"estado_lot",
                                     PasosDe({{"f.nem_dep", {{"", "I"}, {"I", "A"}, {"I", "N"}}}}),
                                     "El lote {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su "
                                     "depositante lo incluye ('I') y lo confirma en la custodia ('A') o lo anula "
                                     "('N'), una sola vez; no se grabó nada.",
                                     "",
                                     "",
                                     "",
                                     {},
                                     "A",
                                     "El lote {fila} ya está aplicado a la custodia ('{de}'): solo el depósito lo "
                                     "cambia o lo elimina; no se grabó nada."}},
                        .nombre = "f.lote"}},
          // a value group enters custody in its client's account
          {.tabla = "INT_LOTE_VALOR",
           .duenio = "{fila}.nem_dep",
           .columnas =
               {.entradas =
                    "nem_dep, nem_suc, lote, consecutivo, nem_emi, nem_ins, nem_tas, fecha_pago, "
                    "fecha_vencim, fecha_amortizacion, proximo_pago, periodicidad, perio_amor, tasa, num_pagos, "
                    "denominacion, minimo, monto_original, monto_convertido, tipo_cambio, tip_cal",
                .referencias = {{"cod_cta, cod_sub", "an active account of the batch's depositant's branch", kCuentaActivaPropia,
                                 "El grupo de valores {fila} no está en una cuenta activa del depositante del lote: no "
                                 "se grabó nada."}},
                .cabecera = DelLote("El grupo de valores {fila} es de un lote ya aplicado a la custodia ('{de}'): "
                                    "queda como lo trajo; solo el depósito lo cambia. No se grabó nada."),
                .nombre = "f.lote || '/' || f.consecutivo || ' ' || f.cod_cta || '/' || f.cod_sub"}},
          // the sender's own until it leaves inclusion (read before the write); the receiver's step alone after
          {.tabla = "INT_TRASPASO_DIRECTO",
           .duenio = kDelRemitente,
           .otro = kReceptorDelTraspaso,
           .pasoDelOtro = {kPasoDelReceptor, kCambio},
           .antes = true,
           .columnas =
               {.entradas = "traspaso, fecha_inclusion, fecha_anulacion, fecha_recibo, dep_ent, suc_ent, dep_rec, "
                            "suc_rec, origen, usuario_incluye, usuario_anula, usuario_recibe, comentario, bolsa, "
                            "IdMotivo",
                .estados = {{"estado",
                             PasosDe({{"f.dep_ent", {{"", "I"}, {"I", "C"}, {"I", "N"}}},
                                      {"f.dep_rec", {{"C", "A"}, {"C", "I"}}}}),
                             "El traspaso {fila} no pasa de '{de}' a '{a}' por mano de este usuario: quien traspasa lo "
                             "incluye, lo cierra o lo anula, y quien recibe lo acepta o lo devuelve; no se grabó nada."}},
                .nombre = "f.traspaso"}},
          {.tabla = "INT_DETALLE_TRASPASO_INT",
           .duenio = DelTraspaso("dep_ent"),
           .columnas = {.entradas = "traspaso, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, "
                                    "cod_cta, cod_sub, facial"}},
          {.tabla = "INT_DETALLE_TRASPASO_REG",
           .duenio = DelTraspaso("dep_ent"),
           .columnas = {.entradas = "traspaso, operacion, titulo, cod_cta, cod_sub, facial"}},
          {.tabla = "INT_DETALLE_RECIBO_INT",
           .duenio = DelTraspaso("dep_rec"),
           .otro = DelTraspaso("dep_ent"),
           .pasoDelOtro = {nullptr, kAlta | kBaja},
           .columnas =
               {.entradas =
                    "traspaso, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, facial, asignado"}},
          {.tabla = "INT_DETALLE_RECIBO_REG",
           .duenio = DelTraspaso("dep_rec"),
           .otro = DelTraspaso("dep_ent"),
           .pasoDelOtro = {nullptr, kAlta | kBaja},
           .columnas = {.entradas = "traspaso, operacion, tasa, nem_tas, periodicidad, fecha_vencim, fecha_pago, "
                                    "nem_emi, nem_ins, cod_custodio"}},
          {.tabla = "INT_TITULO_RECIBO_REG",
           .duenio = DelTraspaso("dep_rec"),
           .otro = DelTraspaso("dep_ent"),
           .pasoDelOtro = {nullptr, kAlta | kBaja},
           .columnas = {.entradas = "traspaso, operacion, titulo, facial, asignado"}},
          // the receiver assigns its clients; the sender taking the transfer back deletes them
          {.tabla = "INT_CLIENTE_RECIBO_INT",
           .duenio = DelTraspaso("dep_rec"),
           .otro = kAlRetirar,
           .pasoDelOtro = {nullptr, kBaja},
           .columnas = {.entradas = "traspaso, operacion, cuenta, subcuenta, facial"}},
          {.tabla = "INT_CLIENTE_RECIBO_REG",
           .duenio = DelTraspaso("dep_rec"),
           .otro = kAlRetirar,
           .pasoDelOtro = {nullptr, kBaja},
           .columnas = {.entradas = "traspaso, operacion, titulo, cuenta, subcuenta, facial"}},
          // international instructions, their lines and the tickets of those sent
          {.tabla = "INT_INSTRUCCION",
           .duenio = DeInstruccion("{fila}.instruccion"),
           .columnas = {.entradas =
                            "instruccion, fecha, cod_custodio, num_cuenta, contraparte, cod_mon, cod_instruccion, "
                            "tiempo_proceso, instr_custodio, valor_negociado, tarifa_cli, fecha_est_cierre, asiento, "
                            "incluido, autorizado, procesado, anulado, comentario, impresa, fecha_cierre",
                        // its depositant includes it, authorises it and annuls it until it is sent; sending it
                        // to the custodian, closing it and annulling it sent are the depository's
                        .estados = {{"estado",
                                     {{"", "I", "depositante", DuenioDeLaInstruccion()},
                                      {"I", "A", "depositante", DuenioDeLaInstruccion()},
                                      {"I", "N", "depositante", DuenioDeLaInstruccion()},
                                      {"A", "N", "depositante", DuenioDeLaInstruccion()},
                                      {"", "I", "depósito"},
                                      {"I", "A", "depósito"},
                                      {"I", "N", "depósito"},
                                      {"A", "N", "depósito"},
                                      {"A", "E", "depósito"},
                                      {"E", "N", "depósito"},
                                      {"E", "C", "depósito"}},
                                     "La instrucción {fila} no pasa de '{de}' a '{a}' por mano de este usuario: su "
                                     "depositante la incluye, la autoriza y la anula mientras no se envía, y el "
                                     "depósito la envía al custodio ('E'), la cierra ('C') o la anula enviada; no se "
                                     "grabó nada."}},
                        .nombre = "f.instruccion"}},
          {.tabla = "INT_TRANS_VALORES",
           .duenio = DeInstruccion("{fila}.instruccion"),
           .columnas = {.entradas = "instruccion, facial, precio, fecha_negociacion, fungible, sfa, envio_garantizado, "
                                    "prioritario, cod_cta, cod_sub"}},
          {.tabla = "INT_DETALLE_COMPRAS",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "instruccion, nem_dep, nem_suc, cod_cta, cod_sub, facial, operacion"}},
          {.tabla = "INT_DETALLE_VENTAS",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "instruccion, nem_dep, nem_suc, cod_cta, cod_sub, facial, operacion"}},
          {.tabla = "INT_INSTRUCCION_ENVIADA",
           .duenio = DeInstruccion("(select max(i.instruccion) from custodia.INT_INSTRUCCION i where i.cod_custodio = "
                                   "{fila}.cod_custodio and i.instr_custodio = {fila}.instr_custodio)"),
           .columnas = {.entradas = "cod_custodio, instr_custodio, tiquete, fecha"}},
          // a custodian's imported line: its account's depositant (the depository's when it has none)
          {.tabla = "INT_INST_CLEARSTREAM",
           .duenio = kDeLaCuentaDelCustodio,
           .columnas =
               {.entradas =
                    "TIPO, CUENTA, CONTRAPARTE, FECHA_CIERRE, FECHA_NEGOCIACION, ISIN, NOMINAL, NEGOCIADO, ESTATUS"}},
          // annotations and their moves
          {.tabla = "INT_ANOTACION",
           .duenio = "{fila}.dep_anota",
           .otro = kTenedorAnotado,
           .pasoDelOtro = {"comentario", kAlta | kCambio},
           .columnas =
               {.entradas =
                    "anotacion, tipo_anotacion, fecha, dep_anota, suc_anota, nem_dep, nem_suc, comentario, estado"}},
          DeAnotacion("INT_ANOTACION_CUSTODIA",
                      {.entradas = "anotacion, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, "
                                   "cod_cta, cod_sub, monto, devuelto, agregado"}),
          DeAnotacion("INT_ANOTACION_TITULO",
                      {.entradas = "anotacion, operacion, titulo, nem_dep, nem_suc, cod_cta, cod_sub, monto"}),
          DeAnotacion("INT_ANOTACION_CUPON",
                      {.entradas = "anotacion, operacion, titulo, cupon, nem_dep, nem_suc, cod_cta, cod_sub",
                       .derivadas = {{"monto", "within the face of its position", kAnotadoDelCupon,
                                      "El monto anotado del cupón {fila} debe ser mayor que cero y no pasar el facial "
                                      "de su posición: no se grabó nada."}},
                       .nombre = "f.operacion || ' ' || f.cupon"}),
          // a movement is its maker's, as stored when it is made, whatever lines it takes
          {.tabla = "INT_MOVIMIENTO_ANOTACION",
           .duenio = "{fila}.dep_anota",
           .columnas = {.entradas = "mov_anotacion, tipo_movimiento, comentario, fecha, dep_anota"}},
          DeMovimiento("INT_MOV_ANOTACION_CUSTODIA",
                      {.entradas = "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, "
                                   "cod_custodio, num_cuenta, cod_emi, nem_emi, nem_ins, monto"}),
          DeMovimiento(
              "INT_MOV_ANOTACION_TITULO",
              {.entradas = "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, titulo, monto"}),
          DeMovimiento(
              "INT_MOV_ANOTACION_CUPON",
              {.entradas =
                   "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, titulo, cupon, monto"}),
          // entry batches' titles and coupons, by their batch
          {.tabla = "INT_TMP_TITULO",
           .duenio = DeCabeceraPrevia("nem_dep", "custodia.INT_LOTE", kLote),
           .columnas = {.entradas = "lote, consecutivo, num_titulo, fecha_vencim, monto, amortizacion",
                        .cabecera = DelLote("El título {fila} es de un lote ya aplicado a la custodia ('{de}'): queda "
                                            "como lo trajo; solo el depósito lo cambia. No se grabó nada."),
                        .nombre = "f.lote || '/' || f.num_titulo"}},
          {.tabla = "INT_TMP_CUPON",
           .duenio = DeCabeceraPrevia("nem_dep", "custodia.INT_LOTE", kLote),
           .columnas = {.entradas = "lote, consecutivo, num_titulo, num_cupon, fecha_inicio, fecha_vencim, monto",
                        .cabecera = DelLote("El cupón {fila} es de un lote ya aplicado a la custodia ('{de}'): queda "
                                            "como lo trajo; solo el depósito lo cambia. No se grabó nada."),
                        .nombre = "f.lote || '/' || f.num_titulo || ' ' || f.num_cupon"}},
          {.tabla = "INT_TITULO",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "lote, consecutivo, num_titulo, nem_dep, nem_suc, cod_cta, cod_sub, operacion, "
                                    "fecha_vencim, monto, monto_liquidado, monto_proceso, monto_anotado"}},
          // a sale's third parties (the seller's), offers and distribution (its buyer's: the seller
          // takes no step on them; the depositants parts of it go to give them back)
          {.tabla = "INT_ASIGNACION_TERCEROS",
           .duenio = "{fila}.nem_dep",
           .otro = "{fila}.dep_ter",
           // the third party gives its part back
           .pasoDelOtro = {"estado", kCambio},
           .columnas =
               {.entradas =
                    "operacion, consecutivo, nem_dep, nem_suc, dep_ter, suc_ter, denominaciones, monto, estado"}},
          {.tabla = "INT_OFERTA_COMPRA",
           .duenio = kTenedorDeLaOferta,
           .columnas = {.entradas = "operacion, num_ofe, cod_cta, cod_sub, custodia, subcustodia, comprometido"}},
          // a relation names its sale by `operacion` (its `venta` is the offer's number): the buyer's
          // step alone, as its distribution is
          {.tabla = "INT_RELACION_OFERTA",
           .duenio = DeCabecera("pue_com", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.operacion"),
           .columnas = {.entradas =
                            "operacion, cod_cta, cod_sub, cantidad, facial, num_ofe, venta, custodia, subcustodia"}},
          {.tabla = "INT_DISTRIBUCION_COMPRA",
           .duenio = DeCabecera("pue_com", "custodia.INT_OPERACION_VENTA", kVenta),
           .otro = Lista("select {fila}.dep_rec e union select t.dep_ter from custodia.INT_ASIGNACION_TERCEROS t "
                         "where t.operacion = {fila}.venta"),
           // a third party gives its part back to the buyer's own account
           .pasoDelOtro = {"dep_rec, suc_rec, cod_cta, cod_sub, cuenta_anterior", kCambio},
           .columnas = {.entradas = "venta, con_ope, titulos, denominacion, cod_cta, cod_sub, custodia, subcustodia, "
                                    "existe, exento, dep_rec, suc_rec, vendido, cuenta_anterior, estado"}},
          // a position sale's repurchase: its seller sells a position of his own, the repurchase's
          // holder takes no step apart
          {.tabla = "INT_VENTA_POSICION",
           .duenio = kVentaDeSuRecompra,
           .columnas = {.entradas = "venta_pos, operacion, facial, usuario"}},
          {.tabla = "INT_RECOMPRA_POSICION",
           .duenio = "{fila}.nem_dep",
           .columnas = {.entradas = "operacion, nem_dep, nem_suc, nem_emi, nem_ins, facial, transado_plazo"}},
          {.tabla = "INT_CLIENTE_RECOMPRA",
           .duenio = DeCabecera("nem_dep", "custodia.INT_RECOMPRA_POSICION", "h.operacion = {fila}.operacion"),
           .columnas = {.entradas = "operacion, cod_cta, cod_sub, facial, transado"}},
          // a meeting's values
          {.tabla = "AES_SUCESO_VALOR",
           .duenio = kDeLaAsamblea,
           .columnas = {.entradas = "asamblea, suceso, factor, valor_mercado"}},
          // repo in account: a balance's moves, an entry's ISIN, a contribution's order
          {.tabla = "MOVSALDOREPORTOCUENTA",
           .duenio = DeCabecera("nem_dep", "custodia.SALDOREPORTOCUENTA", "h.Id = {fila}.IdSaldo"),
           .fideicomiso = true,
           .columnas = {.entradas = "IdMovimiento, IdSaldo, FechaMov, IsinCartera, cuenta, TipoSaldo, Debito, Credito, "
                                    "Descripcion, Precio, PorcGarantia, NumeroContrato, Usuario"}},
          {.tabla = "ISINSALDOREPORTOENCUENTA",
           .duenio = DeCabecera("nem_dep", "custodia.REPORTOSCUENTA", "h.IdReporto = {fila}.IdReporto"),
           .fideicomiso = true,
           .columnas = {.entradas = "IdSaldo, IdReporto"}},
          {.tabla = "OCREPORTOCUENTA",
           .duenio = "{fila}.Entidad",
           .fideicomiso = true,
           .columnas =
               {.entradas =
                    "IdOC, Entidad, Tipo, CodigoOC, Categoria, cuenta, isin, cenac, Monto, FechaRegistro, "
                    "FechaLiquidacion, Contrato, NemoCustodio, MonedaValoracion, MonedaInstrumento, Registrado"}},
          // the registry's accounts: the participant whose entity code the account number carries
          {.tabla = "REGISTRO_CUENTAS",
           .duenio = kDeLaEntidad,
           .columnas = {.entradas = "cuenta, digito, tip_per, cedula, nombre, custodio, accion, exento, extranjero, "
                                    "domiciliado, usuario, fec_mod"}},
      });
}

// Declares the bursatil tables. The company stands in the row of each, so no header lookup is
// needed, but under different names: `nem_dep`, `Puesto` or `nemo_pue`. Copying an entry from one
// table to another therefore means changing the owner expression as well as the columns.
std::vector<Duenio> DueniosBursatil() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  return EnLaBase(
      "bursatil",
      {
          {.tabla = "TRASAPOR",
           .duenio = "{fila}.nem_dep",
           .fideicomiso = true,
           .columnas = {.entradas = "num_ope, cons, fecha, nem_emi, nem_ins, serie, facial, transado, estado, "
                                    "observacion, cod_custodio, nem_dep, cuenta, num_isi",
                        .dominios = {Positivo("cons", "El consecutivo de la instrucción de garantía {fila} debe ser "
                                                      "mayor que cero: no se grabó nada.")},
                        .nombre = "f.num_ope || '/' || f.cons"}},
          {.tabla = "APORTES",
           .duenio = "{fila}.Puesto",
           .fideicomiso = true,
           .columnas = {.entradas = "NumeroContratoNegociacion, Consecutivo, TipoAporte, Isin, FechaMovimiento, "
                                    "MontoGarantia, Puesto, Sucursal"}},
          // a contribution adds its guarantee line to the operation's
          {.tabla = "MSGAROPE",
           .duenio = "{fila}.nemo_pue",
           .fideicomiso = true,
           .columnas = {.entradas =
                            "num_ope, cons, nemo_pue, nemo_sucur, pue_com, sucur_com, nemo_emi, nemo_ins, serie, "
                            "num_isi, cod_mone, mone_liq, perio, for_pago, fec_ope, fec_pla, fec_ven, fec_int, "
                            "fec_pro, tasa_facial, val_fa, nemo_aval, rend_reco, rend_ofre, ope_ant, dias_ven, "
                            "dias_acu, dias_acu_inicial, dias_pro, dias_reco, val_tran, num_ope_pla, monto_ope, "
                            "por_gar, garan_min, garan_mar, precio_limp, valor_garantia_actualizado, "
                            "valor_garantia_requerido, valor_transado_actualizado, por_descubierto, monto_fal",
                        .dominios = {Positivo("cons", "El consecutivo de la garantía {fila} debe ser mayor que cero: "
                                                      "no se grabó nada.")},
                        .nombre = "f.num_ope || '/' || f.cons"}},
          {.tabla = "RECONMON",
           .duenio = "{fila}.nemo_pue",
           .columnas = {.entradas = "num_ope, nemo_pue, monto_liq_hoy, monto_cob_hoy, monto_dia1"}},
      });
}

// Declares the estandar tables. They list their columns and owners only: no entry has states,
// openings or derived amounts, so a rule on, say, a payment's amount would be the first of its
// kind in this group.
std::vector<Duenio> DueniosEstandar() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  // A loan and a note name their company in `nemo_pue`. The clients and payments of a loan do not,
  // so theirs is read from MEPREOPE through kPrestamo each time it is needed; a loan that changed
  // company would take those lines with it, with nothing to update in them. A line without its
  // loan finds no company there, so the loan has to be written first and removed last.
  return EnLaBase(
      "estandar",
      {
          // loans, notes
          {.tabla = "MEPREOPE",
           .duenio = "{fila}.nemo_pue",
           .columnas = {.entradas = "num_ope, fec_ope, fec_pla, nemo_emi, nemo_ins, serie, pue_com, sucur_com, "
                                    "nemo_pue, nemo_sucur, val_fa, val_tran, ing_bol, pre_hoy, pre_pla, val_tran_pla, "
                                    "rendimiento, por_gar, dias, num_ope_pla, age_com, age_pue"}},
          // loans' details, notes' returns
          {.tabla = "MEREPOPE", .duenio = kDelPrestamo, .columnas = {.entradas = "num_ope"}},
          {.tabla = "MEPRENOT",
           .duenio = "{fila}.nemo_pue",
           .columnas = {.entradas = "num_ope, fec_ope, num_not, fec_not, fec_apl, nemo_pue, monto, cod_mone, "
                                    "ind_cred_deb, observacion"}},
          {.tabla = "MEPRECLI",
           .duenio = DeCabecera("nemo_pue", "estandar.MEPREOPE", kPrestamo),
           .columnas = {.entradas = "num_ope, fec_ope, tip_par, cod_cli, monto"}},
          {.tabla = "MEPREPAG",
           .duenio = DeCabecera("nemo_pue", "estandar.MEPREOPE", kPrestamo),
           .columnas = {.entradas = "num_ope, fec_ope, tip_pag, num_doc, monto, fec_pag, descripcion"}},
      });
}

// Declares the liquid tables that a participant owns. The lines of a note are not among them: they
// have no participant who may write them and are declared in DeclaracionesDelDeposito, so a change
// to how printed notes are kept has to look at both places.
std::vector<Duenio> DueniosLiquid() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  // The print mark has three entries: the depository inserts a note as 'N', and either its
  // participant or the depository takes it to 'S'. There is none from 'S', nor one that inserts a
  // note already printed. The condition on `ind_imp` repeats the two values as a rule on the
  // stored mark itself, trimmed first, so a padded 'N ' counts as 'N' and a blank or any other
  // letter is refused. Its rechecks are an empty list, since the mark depends on no other table.
  return EnLaBase(
      "liquid",
      {
          // a note is printed once: its mark goes from unprinted to printed, by the notes screen's print;
          // a printed note stays as printed (nobody deletes it to write its number again unprinted)
          {.tabla = "LINOTAS",
           .duenio = "{fila}.nemo_pue",
           .columnas = {.entradas = "consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa",
                        .estados = {{"ind_imp",
                                     {{"", "N", "depósito"}, {"N", "S", "f.nemo_pue"}, {"N", "S", "depósito"}},
                                     "La marca de impresión de la nota {fila} no pasa de '{de}' a '{a}': una nota solo "
                                     "pasa de no impresa ('N') a impresa ('S') al imprimirse; no se grabó nada.",
                                     "rtrim(f.ind_imp) in ('N', 'S')", "'N' or 'S', whoever writes it",
                                     "La marca de impresión de la nota {fila} no es 'N' ni 'S': una nota solo pasa de no "
                                     "impresa ('N') a impresa ('S') al imprimirse; no se grabó nada.",
                                     {},
                                     "S",
                                     "La nota {fila} ya está impresa ('{de}'): no se elimina ni se cambia; no se grabó "
                                     "nada.",
                                     true,
                                     true,
                                     true}},
                        .nombre = "f.consec_nota"}},
          {.tabla = "LIRETREC",
           .duenio = "{fila}.nemo_pue",
           .columnas = {.entradas = "nemo_pue, nemo_suc, nemo_sis, num_ope, fec_liq, fec_ope, dias_reco, val_tran, "
                                    "rend_reco, imp_bru, pre_imp_bru, num_nota"}},
      });
}

// Declares the seguridad tables. The owner in both is the user, through kDelUsuario, and the
// company comes second, the reverse of the other groups, where a company is the first owner.
std::vector<Duenio> DueniosSeguridad() {
  using namespace duenios_cpp;
  using namespace sql_propiedad;
  using namespace sql_columnas;
  // The company is found in two ways: a user's row has `nemo_emp` and gives it directly, while the
  // password history holds only the user's code, the password and a date, so kEmpresaDelUsuario
  // has to supply it. Neither entry narrows the second party with `pasoDelOtro`, unlike most
  // tables with two parties, so no list of columns or actions is set for it here.
  return EnLaBase(
      "seguridad",
      {
          // a user's own row and password history: the login's, and its company's when the program
          // holds that user's connection (a second user changing his expired password)
          {.tabla = "SEUSUARI",
           .duenio = kDelUsuario,
           .otro = "{fila}.nemo_emp",
           .columnas =
               {.entradas =
                    "cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age"}},
          {.tabla = "SECLAHIS",
           .duenio = kDelUsuario,
           .otro = kEmpresaDelUsuario,
           .columnas = {.entradas = "cod_usu, cla_usu, fec_mod"}},
      });
}

std::vector<Duenio> DeclaracionesDelDeposito() {
  // The function brings in no namespace, so the helper is called by its full name, and the entry
  // uses none of the shared SQL constants. The line has no mark of its own: the note's `ind_imp`
  // is read through `consec_nota`, and 'S' closes it. Lines can thus be written while the note is
  // 'N' and stay as they are once it is printed, which makes the order lines first, print
  // afterwards. No `entradas` are listed, as there is no owner to enter them.
  return duenios_cpp::EnLaBase(
      "liquid",
      {
          // a printed note's lines stay as printed, whoever writes them
          {.tabla = "LIDENOTA",
           .duenio = "''",
           .columnas = {.cabecera = {"(select n.ind_imp from liquid.LINOTAS n where n.consec_nota = {fila}.consec_nota)",
                                     "its note's ind_imp", "S",
                                     "La línea {fila} es de una nota ya impresa ('{de}'): queda como se imprimió; no "
                                     "se agrega, cambia ni elimina; no se grabó nada.",
                                     true},
                        .nombre = "f.consec_nota || '/' || f.consec"}},
      });
}

const std::vector<Duenio>& TodasLasDeclaraciones() {
  static const std::vector<Duenio> todas = [] {
    // A copy, not a reference: the other list is constant and stays as it is, and the additions
    // below must not show up in it. The entries are therefore held twice in memory, once in each
    // list, a cost paid a single time.
    std::vector<Duenio> t = TodosLosDuenios();
    // The function returns a temporary, which the loop keeps alive until it ends, so its entries
    // can be moved out instead of copied. That is why the variable is a non-constant reference.
    // Moving is right here and would not be for the list above, which others go on reading.
    for (Duenio& d : DeclaracionesDelDeposito()) t.push_back(std::move(d));
    // Leaves the lambda by move and becomes the constant; nothing adds to the list after this
    // point.
    return t;
  }();
  // Later calls come straight here and cost no more than the check that the list exists. The data
  // is constant, so several threads may read it without a lock.
  return todas;
}

// Joins the groups of all six databases into one list, with each entry already carrying its base
// from EnLaBase. That base matters once they are joined, since the position in the list no longer
// tells which database a table is in. The printed notes' lines are missing here by design and are
// added by TodasLasDeclaraciones.
const std::vector<Duenio>& TodosLosDuenios() {
  // Built on first use rather than at program start. The groups read text constants defined
  // elsewhere, and the order in which different source files initialize their globals is not
  // fixed; waiting for the first call avoids reading a constant not yet built, as long as no
  // global's own initialization makes that call.
  static const std::vector<Duenio> todos = [] {
    // A list of its own that grows as the groups arrive. It may move its entries in memory while
    // growing, which is harmless because no reference to them is given out before it is finished.
    std::vector<Duenio> t;
    // The list holds pointers to the functions, so all of them need the same signature. A new
    // database has to be added here: its function would compile without it, but its tables would
    // be in neither list. The order given is the order of the result, marbo first and seguridad
    // last, and within a group that of its declarations. Each group is built just before it is
    // moved in, so only one temporary exists at a time.
    for (auto grupo :
         {DueniosMarbo, DueniosCustodia, DueniosBursatil, DueniosEstandar, DueniosLiquid, DueniosSeguridad})
      for (Duenio& d : grupo()) t.push_back(std::move(d));
    // Moved out whole into the static constant. From here on the entries keep their addresses,
    // which lets the reference returned below be held for as long as the program runs.
    return t;
  }();
  // The same list on every call, by constant reference: a caller that wants to add or alter
  // entries has to copy it first, as TodasLasDeclaraciones does.
  return todos;
}

}  // namespace procedimientos
