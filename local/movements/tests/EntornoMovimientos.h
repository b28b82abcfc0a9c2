// The scripted world of the movement screens' tests, with what a test reads after each step:
// the batches sent and the boxes shown since it last looked.
#pragma once

#include <string>
#include <vector>

#include "shell/tests/EntornoConsola.h"

class EntornoMovimientos : public pruebas::EntornoConsola {
 protected:
  std::vector<std::string> Nuevos() {
    const auto& l = conexion_->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(visto_), l.end());
    visto_ = l.size();
    return r;
  }
  // Each box as "title|style|text".
  std::vector<std::string> Cajas() {
    std::vector<std::string> r;
    const auto& c = mensajes_.Cajas();
    for (std::size_t i = cajas_; i < c.size(); ++i)
      r.push_back(c[i].titulo.toStdString() + "|" + std::to_string(c[i].estilo) + "|" + c[i].texto.toStdString());
    cajas_ = c.size();
    return r;
  }

 private:
  std::size_t visto_ = 0, cajas_ = 0;
};
