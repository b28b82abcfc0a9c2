// Drives an all-or-nothing save with each of its statements failing in turn, at once and after
// its first result (a later statement of its batch or a later part of its call failing), and
// checks that nothing goes after the failing statement but the rollback and that no box is shown
// while the transaction is open.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas {

class FallasTransaccion {
 public:
  // The box of the failure scripted: a duplicate key.
  static constexpr const char* kLlaveDuplicada = "Error: 2601\nYa hay un registro con esa llave";
  static void EncoleFalla(ConexionGuionada& conexion, bool tardia);

  FallasTransaccion(ConexionGuionada& conexion, MensajesGuionados& mensajes)
      : conexion_(conexion), mensajes_(mensajes) {}

  // `transaccion`: the save's begin, statements and commit. `prepare` readies the screen and
  // scripts the answers of what `grabe` sends before the save (`antes`); `bien(i)` scripts
  // statement i's good answer (an empty result when null); `grabe` runs the save. What `grabe`
  // sends must be `antes`, the statements up to the failing one, then the rollback; `revise`
  // checks the rest, given the texts of the boxes `grabe` showed.
  void Pruebe(const std::vector<std::string>& antes, const std::vector<std::string>& transaccion,
              const std::function<void()>& prepare, const std::function<void()>& grabe,
              const std::function<void(const std::vector<QString>& cajas)>& revise,
              const std::function<void(std::size_t)>& bien = nullptr);

 private:
  void PruebeUna(std::size_t n, bool tardia, const std::vector<std::string>& antes,
                 const std::vector<std::string>& transaccion, const std::function<void()>& prepare,
                 const std::function<void()>& grabe,
                 const std::function<void(const std::vector<QString>& cajas)>& revise,
                 const std::function<void(std::size_t)>& bien);

  ConexionGuionada& conexion_;
  MensajesGuionados& mensajes_;
};

}  // namespace pruebas
