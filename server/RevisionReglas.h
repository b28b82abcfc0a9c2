// The check of the rules of the data on a client's statement or call that writes: the folder's
// watches made to stand before it runs, every write of a watched table recorded while it runs
// (Vigilancia), and the rules asked after it, its writes undone at the first broken key
// (VigiasReglas, ReglaDatos). Ejecutor calls it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/SesionEstado.h"

namespace servidor::sesion_cpp {

class RevisionReglas {
 public:
  RevisionReglas(Sesion& s, Sesion::Estado& e) : s_(s), e_(e) {}

  // While a client's statement that writes runs, every write of a watched table at any depth of
  // the calls it makes is recorded (VigiasReglas).
  struct Vigilancia {
    VigiasReglas& v;
    bool activa;
    Vigilancia(VigiasReglas& vigias, bool a) : v(vigias), activa(a) {
      if (activa && v.vigilando++ == 0) v.tocado = false, v.Descarte();
    }
    ~Vigilancia() { v.vigilando -= activa; }
  };

  // The watches of the folder's tables, made where missing, before a client's call runs.
  void AsegureVigias();
  // Before a client's statement that writes `base`.
  void AsegureVigias(const std::string& base);
  // The statement or call being watched wrote a watched table.
  bool Tocadas() const { return e_.vigias->tocado; }
  // After a client's statement that wrote watched tables: the first key a rule finds broken undoes
  // the statement (`deshaga`) and answers the rule's refusal, said on the data as they were before
  // it; else the keys are done with. The rules read through a context of their own, named after the
  // procedure called (`nombre`, empty for a plain statement), as if called from it.
  std::optional<MensajeSql> Revise(const std::string& base, const std::string& nombre, const std::function<void()>& deshaga);
  // As the request's transaction commits (the batch that ends it): the keys its statements left
  // marked (ReglaDatos::alConfirmar) asked once more without the mark; the first broken undoes the
  // transaction (`deshaga`) and answers the rule's refusal.
  std::optional<MensajeSql> AlConfirmar(const std::function<void()>& deshaga);

 private:
  std::optional<MensajeSql> Rehuse(ContextoProc& ctx, const std::string& nombre, const std::function<void()>& deshaga,
                                   const ReglaDatos* regla, const std::vector<std::string>* quebrada,
                                   const std::string& sinLeer = {});
  void Marcadas(const ReglaDatos& regla, const std::vector<std::vector<std::string>>& tocadas);
  void Sospechosas(const ReglaDatos& regla, std::vector<std::vector<std::string>>& tocadas);
  Sesion& s_;
  Sesion::Estado& e_;
};

}  // namespace servidor::sesion_cpp
