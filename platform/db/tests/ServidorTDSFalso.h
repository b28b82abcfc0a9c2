// A minimal TDS 7.0 server on 127.0.0.1 for the tests of the FreeTDS backend: it accepts any
// login, records the login fields and every batch, and answers each batch with the tokens a
// test scripts (result sets, rows, server messages). An empty answer leaves the batch waiting
// until the client cancels it, which is how a time-out is provoked. Clients must speak TDS 7.0
// (TDSVER=7.0): no pre-login, no collations, 4-byte row counts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plataforma::pruebas {

using Bytes = std::vector<std::uint8_t>;

// Tokens of a TDS 7.0 answer, appended one after the other.
class Fichas {
 public:
  struct Columna {
    Bytes tipo;  // TYPE_INFO: type byte and its lengths
    std::u16string nombre;
  };
  Fichas& Metadatos(const std::vector<Columna>& columnas);
  Fichas& Fila(const std::vector<Bytes>& valores);
  // A compute clause `id` with one aggregate (operator `operacion`) per column of the select.
  Fichas& MetadatosComputo(std::uint16_t id, std::uint8_t operacion, std::uint16_t columna,
                           const Bytes& tipo);
  Fichas& FilaComputo(std::uint16_t id, const Bytes& valor);
  Fichas& Hecho(std::uint16_t estado, std::uint32_t filas = 0);
  Fichas& Error(std::uint32_t numero, std::uint8_t estado, std::uint8_t severidad,
                const std::u16string& texto, const std::u16string& servidor,
                const std::u16string& procedimiento, std::uint16_t linea);
  Fichas& CambioDeBase(const std::u16string& base);
  const Bytes& Contenido() const { return bytes_; }

 private:
  Bytes bytes_;
};

constexpr std::uint16_t kHechoMas = 0x0001, kHechoError = 0x0002, kHechoCuenta = 0x0010,
                        kHechoAtencion = 0x0020;

// Column types and values, as a TDS 7.0 row carries them.
namespace Tipos {
Bytes Entero();                       // intn(4)
Bytes Varchar(std::uint16_t largo);   // varchar(n)
Bytes Char(std::uint16_t largo);      // char(n)
Bytes NVarchar(std::uint16_t largo);  // nvarchar(n), n in characters
Bytes Numerico(std::uint8_t precision, std::uint8_t escala);
Bytes Moneda();
Bytes FechaHora();
Bytes Bit();
Bytes VarBinario(std::uint16_t largo);
}  // namespace Tipos

namespace Valores {
Bytes Entero(std::int32_t valor);
Bytes NuloFijo();                       // null of an intn, moneyn, datetimn, bitn, numericn
Bytes Texto(const std::string& texto);  // varchar and char
Bytes NuloVariable();                   // null of a varchar, char, nvarchar, varbinary
Bytes TextoNacional(const std::u16string& texto);
Bytes Numerico(std::uint8_t precision, bool negativo, std::uint64_t magnitud);
Bytes Moneda(std::int64_t diezMilesimas);
Bytes FechaHora(std::int32_t dias, std::int32_t tresCentesimas);
Bytes Bit(bool valor);
Bytes Binario(const Bytes& bytes);
}  // namespace Valores

struct DatosLogin {
  std::string estacion, usuario, clave, aplicacion;
};

class ServidorTDSFalso {
 public:
  // The answer to one batch's text; empty: say nothing until the client cancels.
  using Respuesta = std::function<Bytes(const std::string& lote)>;

  explicit ServidorTDSFalso(Respuesta respuesta);
  ~ServidorTDSFalso();
  ServidorTDSFalso(const ServidorTDSFalso&) = delete;
  ServidorTDSFalso& operator=(const ServidorTDSFalso&) = delete;

  std::string Direccion() const;  // "127.0.0.1:port"
  std::vector<std::string> Lotes() const;
  DatosLogin Login() const;

 private:
  void Acepte();
  void Atienda(int enchufe);
  void Conteste(int enchufe, const Bytes& fichas);

  Respuesta respuesta_;
  int escucha_ = -1;
  int puerto_ = 0;
  std::atomic<bool> terminando_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> lotes_;
  std::vector<int> clientes_;
  DatosLogin login_;
  std::thread aceptador_;
  std::vector<std::thread> atendedores_;
};

}  // namespace plataforma::pruebas
