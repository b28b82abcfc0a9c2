#include "platform/db/tests/ServidorTDSFalso.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace plataforma::pruebas {
namespace servidor_tds_falso_cpp {

constexpr std::uint8_t kPaqueteLote = 0x01, kPaqueteRespuesta = 0x04, kPaqueteAtencion = 0x06,
                       kPaqueteLogin = 0x10;
constexpr std::size_t kLargoPaquete = 4096;

void Agregue(Bytes& destino, const Bytes& origen) {
  destino.insert(destino.end(), origen.begin(), origen.end());
}

void Le16(Bytes& destino, std::uint16_t valor) {
  destino.push_back(valor & 0xFF);
  destino.push_back(valor >> 8);
}

void Le32(Bytes& destino, std::uint32_t valor) {
  Le16(destino, valor & 0xFFFF);
  Le16(destino, valor >> 16);
}

Bytes Ucs2(const std::u16string& texto) {
  Bytes bytes;
  for (char16_t c : texto) Le16(bytes, c);
  return bytes;
}

Bytes NombreCorto(const std::u16string& texto) {  // B_VARCHAR
  Bytes bytes{static_cast<std::uint8_t>(texto.size())};
  Agregue(bytes, Ucs2(texto));
  return bytes;
}

std::uint16_t LeaLe16(const Bytes& bytes, std::size_t posicion) {
  return static_cast<std::uint16_t>(bytes[posicion] | bytes[posicion + 1] << 8);
}

// UCS-2 to UTF-8, enough for the texts of the tests (no surrogates).
std::string Utf8(const Bytes& bytes, std::size_t desde, std::size_t caracteres,
                 bool esClave = false) {
  std::string texto;
  for (std::size_t i = 0; i < caracteres && desde + 2 * i + 1 < bytes.size(); ++i) {
    std::uint8_t bajo = bytes[desde + 2 * i], alto = bytes[desde + 2 * i + 1];
    if (esClave) {  // LOGIN7 scrambles the password: nibbles swapped, then xor 0xA5
      bajo ^= 0xA5, alto ^= 0xA5;
      bajo = static_cast<std::uint8_t>(bajo << 4 | bajo >> 4);
      alto = static_cast<std::uint8_t>(alto << 4 | alto >> 4);
    }
    const unsigned c = bajo | alto << 8;
    if (c < 0x80) {
      texto += static_cast<char>(c);
    } else if (c < 0x800) {
      texto += static_cast<char>(0xC0 | c >> 6);
      texto += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      texto += static_cast<char>(0xE0 | c >> 12);
      texto += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      texto += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return texto;
}

std::string CampoLogin(const Bytes& login, std::size_t entrada, bool esClave = false) {
  return Utf8(login, LeaLe16(login, entrada), LeaLe16(login, entrada + 2), esClave);
}

bool LeaExacto(int enchufe, std::uint8_t* destino, std::size_t largo) {
  while (largo > 0) {
    const ssize_t leido = recv(enchufe, destino, largo, 0);
    if (leido <= 0) return false;
    destino += leido;
    largo -= static_cast<std::size_t>(leido);
  }
  return true;
}

// One whole message of the client (its packets up to the last one): type and payload.
bool LeaMensaje(int enchufe, std::uint8_t& tipo, Bytes& contenido) {
  contenido.clear();
  for (;;) {
    std::uint8_t cabecera[8];
    if (!LeaExacto(enchufe, cabecera, sizeof cabecera)) return false;
    tipo = cabecera[0];
    const std::size_t largo = (cabecera[2] << 8 | cabecera[3]) - sizeof cabecera;
    const std::size_t antes = contenido.size();
    contenido.resize(antes + largo);
    if (!LeaExacto(enchufe, contenido.data() + antes, largo)) return false;
    if (cabecera[1] & 0x01) return true;
  }
}

Bytes AceptacionDeLogin() {
  const std::u16string producto = u"Falso";
  Bytes ficha{0xAD};
  Le16(ficha, static_cast<std::uint16_t>(10 + 2 * producto.size()));
  Agregue(ficha, {0x01, 0x07, 0x00, 0x00, 0x00});  // interface, TDS 7.0
  Agregue(ficha, NombreCorto(producto));
  Agregue(ficha, {0x07, 0x00, 0x00, 0x00});
  // A TDS 7.0 server names its character set for the char and varchar data.
  Bytes juego{0x03};
  Agregue(juego, NombreCorto(u"CP1252"));
  Agregue(juego, NombreCorto(u""));
  ficha.push_back(0xE3);
  Le16(ficha, static_cast<std::uint16_t>(juego.size()));
  Agregue(ficha, juego);
  Bytes hecho = Fichas()
                    .Error(5701, 2, 0, u"Changed database context to 'master'.", u"SRV1", u"", 1)
                    .Hecho(0)
                    .Contenido();
  Agregue(ficha, hecho);
  return ficha;
}

}  // namespace servidor_tds_falso_cpp

Fichas& Fichas::Metadatos(const std::vector<Columna>& columnas) {
  bytes_.push_back(0x81);
  servidor_tds_falso_cpp::Le16(bytes_, static_cast<std::uint16_t>(columnas.size()));
  for (const Columna& columna : columnas) {
    servidor_tds_falso_cpp::Le16(bytes_, 0);       // user type
    servidor_tds_falso_cpp::Le16(bytes_, 0x0001);  // nullable
    servidor_tds_falso_cpp::Agregue(bytes_, columna.tipo);
    servidor_tds_falso_cpp::Agregue(bytes_, servidor_tds_falso_cpp::NombreCorto(columna.nombre));
  }
  return *this;
}

Fichas& Fichas::Fila(const std::vector<Bytes>& valores) {
  bytes_.push_back(0xD1);
  for (const Bytes& valor : valores) servidor_tds_falso_cpp::Agregue(bytes_, valor);
  return *this;
}

Fichas& Fichas::MetadatosComputo(std::uint16_t id, std::uint8_t operacion, std::uint16_t columna,
                                 const Bytes& tipo) {
  bytes_.push_back(0x88);
  servidor_tds_falso_cpp::Le16(bytes_, 1);  // one aggregate
  servidor_tds_falso_cpp::Le16(bytes_, id);
  bytes_.push_back(0);  // no "by" columns
  bytes_.push_back(operacion);
  servidor_tds_falso_cpp::Le16(bytes_, columna);
  servidor_tds_falso_cpp::Le16(bytes_, 0);       // user type
  servidor_tds_falso_cpp::Le16(bytes_, 0x0001);  // nullable
  servidor_tds_falso_cpp::Agregue(bytes_, tipo);
  bytes_.push_back(0);  // no name
  return *this;
}

Fichas& Fichas::FilaComputo(std::uint16_t id, const Bytes& valor) {
  bytes_.push_back(0xD3);
  servidor_tds_falso_cpp::Le16(bytes_, id);
  servidor_tds_falso_cpp::Agregue(bytes_, valor);
  return *this;
}

Fichas& Fichas::Hecho(std::uint16_t estado, std::uint32_t filas) {
  bytes_.push_back(0xFD);
  servidor_tds_falso_cpp::Le16(bytes_, estado);
  servidor_tds_falso_cpp::Le16(bytes_, 0xC1);  // current command: select
  servidor_tds_falso_cpp::Le32(bytes_, filas);
  return *this;
}

Fichas& Fichas::Error(std::uint32_t numero, std::uint8_t estado, std::uint8_t severidad,
                      const std::u16string& texto, const std::u16string& servidor,
                      const std::u16string& procedimiento, std::uint16_t linea) {
  Bytes cuerpo;
  servidor_tds_falso_cpp::Le32(cuerpo, numero);
  cuerpo.push_back(estado);
  cuerpo.push_back(severidad);
  servidor_tds_falso_cpp::Le16(cuerpo, static_cast<std::uint16_t>(texto.size()));
  servidor_tds_falso_cpp::Agregue(cuerpo, servidor_tds_falso_cpp::Ucs2(texto));
  servidor_tds_falso_cpp::Agregue(cuerpo, servidor_tds_falso_cpp::NombreCorto(servidor));
  servidor_tds_falso_cpp::Agregue(cuerpo, servidor_tds_falso_cpp::NombreCorto(procedimiento));
  servidor_tds_falso_cpp::Le16(cuerpo, linea);
  bytes_.push_back(severidad > 10 ? 0xAA : 0xAB);  // ERROR or INFO
  servidor_tds_falso_cpp::Le16(bytes_, static_cast<std::uint16_t>(cuerpo.size()));
  servidor_tds_falso_cpp::Agregue(bytes_, cuerpo);
  return *this;
}

Fichas& Fichas::CambioDeBase(const std::u16string& base) {
  Bytes cuerpo{0x01};
  servidor_tds_falso_cpp::Agregue(cuerpo, servidor_tds_falso_cpp::NombreCorto(base));
  servidor_tds_falso_cpp::Agregue(cuerpo, servidor_tds_falso_cpp::NombreCorto(u"master"));
  bytes_.push_back(0xE3);
  servidor_tds_falso_cpp::Le16(bytes_, static_cast<std::uint16_t>(cuerpo.size()));
  servidor_tds_falso_cpp::Agregue(bytes_, cuerpo);
  return *this;
}

namespace Tipos {
Bytes Entero() { return {0x26, 4}; }
Bytes Varchar(std::uint16_t largo) {
  return {0xA7, static_cast<std::uint8_t>(largo), static_cast<std::uint8_t>(largo >> 8)};
}
Bytes Char(std::uint16_t largo) {
  return {0xAF, static_cast<std::uint8_t>(largo), static_cast<std::uint8_t>(largo >> 8)};
}
Bytes NVarchar(std::uint16_t largo) {
  const std::uint16_t bytes = static_cast<std::uint16_t>(2 * largo);
  return {0xE7, static_cast<std::uint8_t>(bytes), static_cast<std::uint8_t>(bytes >> 8)};
}
Bytes Numerico(std::uint8_t precision, std::uint8_t escala) {
  return {0x6C, 17, precision, escala};
}
Bytes Moneda() { return {0x6E, 8}; }
Bytes FechaHora() { return {0x6F, 8}; }
Bytes Bit() { return {0x68, 1}; }
Bytes VarBinario(std::uint16_t largo) {
  return {0xA5, static_cast<std::uint8_t>(largo), static_cast<std::uint8_t>(largo >> 8)};
}
}  // namespace Tipos

namespace Valores {
Bytes Entero(std::int32_t valor) {
  Bytes bytes{4};
  servidor_tds_falso_cpp::Le32(bytes, static_cast<std::uint32_t>(valor));
  return bytes;
}

Bytes NuloFijo() { return {0}; }

Bytes Texto(const std::string& texto) {
  Bytes bytes(2 + texto.size());
  bytes[0] = static_cast<std::uint8_t>(texto.size());
  bytes[1] = static_cast<std::uint8_t>(texto.size() >> 8);
  std::copy(texto.begin(), texto.end(), bytes.begin() + 2);
  return bytes;
}

Bytes NuloVariable() { return {0xFF, 0xFF}; }

Bytes TextoNacional(const std::u16string& texto) {
  Bytes bytes;
  servidor_tds_falso_cpp::Le16(bytes, static_cast<std::uint16_t>(2 * texto.size()));
  servidor_tds_falso_cpp::Agregue(bytes, servidor_tds_falso_cpp::Ucs2(texto));
  return bytes;
}

// The server's numeric: a sign byte (1 positive) and the magnitude little-endian.
Bytes Numerico(std::uint8_t precision, bool negativo, std::uint64_t magnitud) {
  const std::uint8_t largo = precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
  Bytes bytes{largo, static_cast<std::uint8_t>(negativo ? 0 : 1)};
  for (int i = 0; i < largo - 1; ++i)
    bytes.push_back(i < 8 ? static_cast<std::uint8_t>(magnitud >> (8 * i)) : 0);
  return bytes;
}

Bytes Moneda(std::int64_t diezMilesimas) {
  const auto valor = static_cast<std::uint64_t>(diezMilesimas);
  Bytes bytes{8};
  servidor_tds_falso_cpp::Le32(bytes, static_cast<std::uint32_t>(valor >> 32));
  servidor_tds_falso_cpp::Le32(bytes, static_cast<std::uint32_t>(valor));
  return bytes;
}

Bytes FechaHora(std::int32_t dias, std::int32_t tresCentesimas) {
  Bytes bytes{8};
  servidor_tds_falso_cpp::Le32(bytes, static_cast<std::uint32_t>(dias));
  servidor_tds_falso_cpp::Le32(bytes, static_cast<std::uint32_t>(tresCentesimas));
  return bytes;
}

Bytes Bit(bool valor) { return {1, static_cast<std::uint8_t>(valor ? 1 : 0)}; }

Bytes Binario(const Bytes& contenido) {
  Bytes bytes;
  servidor_tds_falso_cpp::Le16(bytes, static_cast<std::uint16_t>(contenido.size()));
  servidor_tds_falso_cpp::Agregue(bytes, contenido);
  return bytes;
}
}  // namespace Valores

ServidorTDSFalso::ServidorTDSFalso(Respuesta respuesta) : respuesta_(std::move(respuesta)) {
  escucha_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in direccion{};
  direccion.sin_family = AF_INET;
  direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
  listen(escucha_, 8);
  socklen_t largo = sizeof direccion;
  getsockname(escucha_, reinterpret_cast<sockaddr*>(&direccion), &largo);
  puerto_ = ntohs(direccion.sin_port);
  aceptador_ = std::thread([this] { Acepte(); });
}

ServidorTDSFalso::~ServidorTDSFalso() {
  terminando_ = true;
  shutdown(escucha_, SHUT_RDWR);
  aceptador_.join();
  close(escucha_);
  {
    std::lock_guard<std::mutex> candado(mutex_);
    for (int cliente : clientes_) shutdown(cliente, SHUT_RDWR);
  }
  for (std::thread& atendedor : atendedores_) atendedor.join();
  for (int cliente : clientes_) close(cliente);
}

std::string ServidorTDSFalso::Direccion() const { return "127.0.0.1:" + std::to_string(puerto_); }

std::vector<std::string> ServidorTDSFalso::Lotes() const {
  std::lock_guard<std::mutex> candado(mutex_);
  return lotes_;
}

DatosLogin ServidorTDSFalso::Login() const {
  std::lock_guard<std::mutex> candado(mutex_);
  return login_;
}

void ServidorTDSFalso::Acepte() {
  while (!terminando_) {
    const int cliente = accept(escucha_, nullptr, nullptr);
    if (cliente < 0) return;
    std::lock_guard<std::mutex> candado(mutex_);
    clientes_.push_back(cliente);
    atendedores_.emplace_back([this, cliente] { Atienda(cliente); });
  }
}

void ServidorTDSFalso::Atienda(int enchufe) {
  std::uint8_t tipo = 0;
  Bytes mensaje;
  while (servidor_tds_falso_cpp::LeaMensaje(enchufe, tipo, mensaje)) {
    if (tipo == servidor_tds_falso_cpp::kPaqueteLogin) {
      {
        std::lock_guard<std::mutex> candado(mutex_);
        login_ = {servidor_tds_falso_cpp::CampoLogin(mensaje, 36), servidor_tds_falso_cpp::CampoLogin(mensaje, 40), servidor_tds_falso_cpp::CampoLogin(mensaje, 44, true),
                  servidor_tds_falso_cpp::CampoLogin(mensaje, 48)};
      }
      Conteste(enchufe, servidor_tds_falso_cpp::AceptacionDeLogin());
    } else if (tipo == servidor_tds_falso_cpp::kPaqueteLote) {
      const std::string lote = servidor_tds_falso_cpp::Utf8(mensaje, 0, mensaje.size() / 2);
      {
        std::lock_guard<std::mutex> candado(mutex_);
        lotes_.push_back(lote);
      }
      const Bytes fichas = respuesta_(lote);
      if (!fichas.empty()) Conteste(enchufe, fichas);
    } else if (tipo == servidor_tds_falso_cpp::kPaqueteAtencion) {
      Conteste(enchufe, Fichas().Hecho(kHechoAtencion).Contenido());
    } else {
      return;  // pre-login or anything else: not a TDS 7.0 client
    }
  }
}

void ServidorTDSFalso::Conteste(int enchufe, const Bytes& fichas) {
  std::size_t enviado = 0;
  std::uint8_t numero = 1;
  do {
    const std::size_t parte = std::min(fichas.size() - enviado, servidor_tds_falso_cpp::kLargoPaquete - 8);
    const bool ultimo = enviado + parte == fichas.size();
    const std::size_t largo = parte + 8;
    Bytes paquete{servidor_tds_falso_cpp::kPaqueteRespuesta,
                  static_cast<std::uint8_t>(ultimo ? 1 : 0),
                  static_cast<std::uint8_t>(largo >> 8),
                  static_cast<std::uint8_t>(largo),
                  0,
                  0,
                  numero++,
                  0};
    paquete.insert(paquete.end(), fichas.begin() + enviado, fichas.begin() + enviado + parte);
    send(enchufe, paquete.data(), paquete.size(), MSG_NOSIGNAL);
    enviado += parte;
  } while (enviado < fichas.size());
}

}  // namespace plataforma::pruebas
