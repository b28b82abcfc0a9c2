// A connection that keeps its login properties until it connects, then hands every
// operation to the backend the server name picks (FabricaConexiones.h).
#pragma once

#include <memory>
#include <string>

#include "platform/db/Conexion.h"

namespace plataforma {

class ConexionSelectora : public Conexion {
 public:
  void FijeNombreAplicacion(const std::string& nombre) override;
  void FijeServidor(const std::string& servidor) override;
  void FijeEstacion(const std::string& estacion) override;
  void FijeUsuario(const std::string& usuario) override;
  void FijeClave(const std::string& clave) override;
  void FijeTiempoEspera(int segundos) override;

  bool Conecte() override;
  void Cierre() override;
  bool EstaMuerta() const override;
  int UseBaseDatos(const std::string& base) override;

  int AgregueTexto(const std::string& texto) override;
  std::size_t LargoBuffer() const override;
  std::string TextoBuffer() const override;
  void LimpieBuffer() override;

  int Envie() override;
  int Espere() override;
  int SiguienteResultado() override;
  int SiguienteFila() override;
  std::string ValorColumna(int columna) const override;
  std::string_view VistaColumna(int columna) const override;
  int CantidadColumnas() const override;
  std::string NombreColumna(int columna) const override;
  int CanceleResultados() override;
  int CanceleConsulta() override;
  void FijeValorDefecto(int valor) override;

 private:
  std::string aplicacion_, servidor_, estacion_, usuario_, clave_;
  int tiempo_ = 0;
  std::string buffer_;  // text added while no backend is open
  std::unique_ptr<Conexion> real_;
};

}  // namespace plataforma
