// The check of the rules of the data around a client's write (RevisionReglas.h).
#include "server/RevisionReglas.h"

#include <set>
#include <utility>

#include "server/Procedimientos.h"
#include "server/Regreso.h"

namespace servidor::sesion_cpp {

void RevisionReglas::AsegureVigias(const std::string& base) {
  // a #table has no watch to check: reading the folder's would hold master to the transaction's end
  if (base == "tempdb") e_.vigias->AsegureLlaves(e_.db);
  else AsegureVigias();
}

void RevisionReglas::AsegureVigias() {
  e_.vigias->Asegure(e_.db, [this](const std::string& b) {
    return e_.catalogo->ExisteBase(b) ? e_.catalogo->Esquema(b) : std::string();
  });
}

constexpr int kVueltasReglas = 8;  // rounds of the rules over what they wrote themselves
// Keys of a rule past which its own select over them (ReglaDatos::sospechosas) picks those to check:
// one statement in place of one a key; below it, a write of a few rows pays for no more than it reads.
constexpr std::size_t kLlavesEnConjunto = 32;

// The refusal of a rule that could not read what it checks, naming the tables it watches.
std::string NoPudoLeer(const ReglaDatos& regla) {
  std::set<std::string> tablas;
  for (const VigiaRegla& v : regla.vigias)
    if (v.base != "*") tablas.insert(v.base + ".." + v.tabla);
  std::string lista;
  for (const std::string& t : tablas) lista += (lista.empty() ? "" : ", ") + t;
  return "La regla " + regla.nombre + " no pudo leer las filas que revisa de " + (lista.empty() ? "las tablas" : lista) +
         ": no se grabó nada.";
}

// The keys of the rule its own select over them leaves to check, in their order; all of them when
// they were not kept aside or the select failed.
void RevisionReglas::Sospechosas(const ReglaDatos& regla, std::vector<std::vector<std::string>>& tocadas) {
  const auto sospechosas = e_.vigias->Sospechosas(regla.nombre, regla.sospechosas);
  if (!sospechosas) return;
  std::vector<std::vector<std::string>> quedan;
  for (auto& llave : tocadas)
    if (sospechosas->count(llave)) quedan.push_back(std::move(llave));
  tocadas = std::move(quedan);
}

// Undoes the request's writes (`deshaga`) and answers the refusal: the rule's (`regla` broken on
// `quebrada`), said on the data as they were before them, or `sinLeer`, or the books' own.
std::optional<MensajeSql> RevisionReglas::Rehuse(ContextoProc& ctx, const std::string& nombre,
                                                 const std::function<void()>& deshaga, const ReglaDatos* regla,
                                                 const std::vector<std::string>* quebrada, const std::string& sinLeer) {
  auto& pendientes = e_.curso.salida->pendientes;
  deshaga();
  const std::size_t antes = pendientes.size();
  if (quebrada) regla->Rehuse(ctx, *quebrada);
  std::optional<MensajeSql> rehuso;
  if (!sinLeer.empty()) rehuso = Mensaje(50000, 16, sinLeer);
  for (auto it = pendientes.begin() + static_cast<long>(antes); it != pendientes.end();)
    if (it->severidad > 10 && !rehuso) {
      rehuso = std::move(*it);
      it = pendientes.erase(it);
    } else {
      ++it;
    }
  if (!rehuso) rehuso = Mensaje(50000, 16, "La operación no respeta las reglas de los libros.");
  rehuso->procedimiento = nombre;
  return rehuso;
}

// The keys of `regla` its mark names a step still to finish, kept for the commit without the mark.
void RevisionReglas::Marcadas(const ReglaDatos& regla, const std::vector<std::vector<std::string>>& tocadas) {
  const std::string& marca = regla.alConfirmar;
  if (marca.empty()) return;
  for (const auto& llave : tocadas)
    if (!llave.empty() && llave[0].size() > marca.size() && llave[0].compare(0, marca.size(), marca) == 0)
      e_.tran.alConfirmar.emplace(regla.nombre, llave[0].substr(marca.size()));
}

std::optional<MensajeSql> RevisionReglas::Revise(const std::string& base, const std::string& nombre,
                                                 const std::function<void()>& deshaga) {
  e_.vigias->tocado = false;
  ContextoProc ctx(s_, base, nombre);
  Regreso regreso(e_, &ctx, true);
  e_.limiteFilas = 0;
  const auto rehuse = [&](const ReglaDatos* regla, const std::vector<std::string>* quebrada,
                          const std::string& sinLeer = {}) {
    return Rehuse(ctx, nombre, deshaga, regla, quebrada, sinLeer);
  };
  // What a rule writes as it checks (the day's price revaluation) is checked as the request's own
  // writes: the rules go round again until they write nothing more that is watched.
  const auto reglas = Reglas();
  std::set<std::string> enConjunto;
  for (const auto& regla : reglas)
    if (!regla->sospechosas.empty()) enConjunto.insert(regla->nombre);
  for (int vuelta = 0; vuelta == 0 || e_.vigias->tocado; ++vuelta) {
    if (vuelta == kVueltasReglas) return rehuse(nullptr, nullptr);  // never settles: nothing is kept
    if (const std::string error = e_.vigias->Asiente(); !error.empty()) {
      deshaga();
      auto m = Mensaje(50000, 16, error);
      m.procedimiento = nombre;
      return m;
    }
    e_.vigias->tocado = false;
    auto todas = e_.vigias->Tocadas([&enConjunto](const std::string& regla, std::size_t n) {
      return n > kLlavesEnConjunto && enConjunto.count(regla);
    });
    if (!todas) return rehuse(nullptr, nullptr, "Las reglas de los libros no pudieron leer lo que se escribió: no se grabó nada.");
    for (const auto& regla : reglas) {
      const auto suyas = todas->find(regla->nombre);
      if (suyas == todas->end()) continue;
      auto& tocadas = suyas->second;
      Marcadas(*regla, tocadas);
      if (!regla->sospechosas.empty()) Sospechosas(*regla, tocadas);
      for (auto& llave : tocadas) llave.resize(static_cast<std::size_t>(regla->columnas));
      const auto quebrada = regla->Quebrada(ctx, tocadas);
      // a rule whose read failed cannot tell, whatever it answered: the write is refused
      if (ctx.fallo_) return rehuse(nullptr, nullptr, NoPudoLeer(*regla));
      if (quebrada) return rehuse(regla.get(), &*quebrada);
    }
  }
  e_.vigias->Olvide();
  return std::nullopt;
}

std::optional<MensajeSql> RevisionReglas::AlConfirmar(const std::function<void()>& deshaga) {
  if (e_.tran.alConfirmar.empty()) return std::nullopt;
  const auto marcadas = std::exchange(e_.tran.alConfirmar, {});
  ContextoProc ctx(s_, e_.info.base, "");
  Regreso regreso(e_, &ctx, true);
  e_.limiteFilas = 0;
  for (const auto& regla : Reglas()) {
    std::vector<std::vector<std::string>> llaves;
    for (auto it = marcadas.lower_bound({regla->nombre, ""}); it != marcadas.end() && it->first == regla->nombre; ++it)
      llaves.push_back({it->second}), llaves.back().resize(static_cast<std::size_t>(regla->columnas));
    if (llaves.empty()) continue;
    const auto quebrada = regla->Quebrada(ctx, llaves);
    if (ctx.fallo_) return Rehuse(ctx, "", deshaga, nullptr, nullptr, NoPudoLeer(*regla));
    if (quebrada) return Rehuse(ctx, "", deshaga, regla.get(), &*quebrada);
  }
  return std::nullopt;
}

}  // namespace servidor::sesion_cpp
