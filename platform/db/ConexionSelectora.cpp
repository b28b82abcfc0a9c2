#include "platform/db/ConexionSelectora.h"

#include "platform/db/FabricaConexiones.h"

namespace plataforma {

void ConexionSelectora::FijeNombreAplicacion(const std::string& nombre) { aplicacion_ = nombre; }
void ConexionSelectora::FijeServidor(const std::string& servidor) { servidor_ = servidor; }
void ConexionSelectora::FijeEstacion(const std::string& estacion) { estacion_ = estacion; }
void ConexionSelectora::FijeUsuario(const std::string& usuario) { usuario_ = usuario; }
void ConexionSelectora::FijeClave(const std::string& clave) { clave_ = clave; }

void ConexionSelectora::FijeTiempoEspera(int segundos) {
  tiempo_ = segundos;
  if (real_) real_->FijeTiempoEspera(segundos);
}

bool ConexionSelectora::Conecte() {
  if (real_) real_->Cierre();
  real_.reset();
  std::unique_ptr<Conexion> nueva = EsServidorEmbebido(servidor_) ? nullptr : CreeConexionFreeTDS();
  if (!nueva) nueva = CreeConexionEmbebida();
  if (!nueva) {
    if (control_) {
      int respuesta = kAbortar;
      control_->ErrorDelCliente(ErroresCliente::kNoConecta, 9,
                                "Unable to connect: no backend for server '" + servidor_ + "'",
                                respuesta);
    }
    return false;
  }
  nueva->FijeControlErrores(control_);
  nueva->FijeTiempoEspera(tiempo_);
  nueva->FijeServidor(servidor_);
  nueva->FijeUsuario(usuario_);
  nueva->FijeClave(clave_);
  nueva->FijeNombreAplicacion(aplicacion_);
  nueva->FijeEstacion(estacion_);
  const bool ok = nueva->Conecte();
  real_ = std::move(nueva);
  if (ok && !buffer_.empty()) {
    real_->AgregueTexto(buffer_);
    buffer_.clear();
  }
  return ok;
}

void ConexionSelectora::Cierre() {
  if (real_) real_->Cierre();
}

bool ConexionSelectora::EstaMuerta() const { return !real_ || real_->EstaMuerta(); }

int ConexionSelectora::UseBaseDatos(const std::string& base) {
  return real_ ? real_->UseBaseDatos(base) : 0;
}

int ConexionSelectora::AgregueTexto(const std::string& texto) {
  if (real_) return real_->AgregueTexto(texto);
  buffer_ += texto;
  return 1;
}

std::size_t ConexionSelectora::LargoBuffer() const {
  return real_ ? real_->LargoBuffer() : buffer_.size();
}

std::string ConexionSelectora::TextoBuffer() const {
  return real_ ? real_->TextoBuffer() : buffer_;
}

void ConexionSelectora::LimpieBuffer() {
  if (real_) real_->LimpieBuffer();
  buffer_.clear();
}

int ConexionSelectora::Envie() { return real_ ? real_->Envie() : 0; }
int ConexionSelectora::Espere() { return real_ ? real_->Espere() : 0; }
int ConexionSelectora::SiguienteResultado() { return real_ ? real_->SiguienteResultado() : 0; }
int ConexionSelectora::SiguienteFila() { return real_ ? real_->SiguienteFila() : -2; }

std::string ConexionSelectora::ValorColumna(int columna) const {
  return real_ ? real_->ValorColumna(columna) : std::string();
}

std::string_view ConexionSelectora::VistaColumna(int columna) const {
  return real_ ? real_->VistaColumna(columna) : std::string_view();
}

int ConexionSelectora::CantidadColumnas() const { return real_ ? real_->CantidadColumnas() : 0; }

std::string ConexionSelectora::NombreColumna(int columna) const {
  return real_ ? real_->NombreColumna(columna) : std::string();
}

int ConexionSelectora::CanceleResultados() { return real_ ? real_->CanceleResultados() : 0; }
int ConexionSelectora::CanceleConsulta() { return real_ ? real_->CanceleConsulta() : 0; }

void ConexionSelectora::FijeValorDefecto(int valor) {
  Conexion::FijeValorDefecto(valor);
  if (real_) real_->FijeValorDefecto(valor);
}

}  // namespace plataforma
