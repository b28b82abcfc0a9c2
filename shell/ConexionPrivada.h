// The private second connection of the password change and the authorising-user dialog: the
// same kind as the shared one, opened as another user, owned and closed by its dialog.
#pragma once

#include <QString>
#include <memory>

#include "platform/db/Conexion.h"

class ConexionPrivada {
 public:
  ~ConexionPrivada();
  // Opens the connection as that user; true when it is alive. Server messages raised while
  // connecting are collected and dropped, never shown.
  bool ConecteUsuario(const QString& servidor, const QString& usuario, const QString& clave,
                      const QString& estacion, const QString& baseDatos,
                      const QString& aplicacion);
  // Runs a text as ModUtil::EjecuteSql does on the shared connection; gResultado holds the
  // status of each step.
  void EjecuteSqlPrivado(const QString& texto);
  bool HayFila();
  QString Columna(int n) const;
  // Cancels pending results and closes.
  void Cierre();
  // Hands the open connection over (pending results cancelled); none is left here.
  std::unique_ptr<plataforma::Conexion> Suelte();
  bool Conectada() const { return conexion_ && !conexion_->EstaMuerta(); }

 private:
  std::unique_ptr<plataforma::Conexion> conexion_;
};
