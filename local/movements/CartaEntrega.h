// The delivery letter: the titles, coupons and amortisations a depositant or an issuer hands
// over to the central entity, one letter per lot (and per depositant and branch when written by
// depositant), with principal and coupon totals by currency. It writes whatever rows its source
// gives, in their order, so the acceptance of deliveries prints the same letter from its own
// procedure.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>


class CorridaClasica;

struct OpcionesCarta {
  bool porDepositante = true;
  bool secundario = false;  // "Mercado Secundario" on every heading
  QString descriptor;       // the receiving central entity
  QString fecha, hora;      // of the server, as printed
  bool guardeImpresos = false;  // keep the keys of the rows printed (for a marking after them)
};

// A printed row's key: operation, title, amortisation and coupon.
struct LlaveTitulo {
  QString operacion, titulo, amortizacion, cupon;
};

class CartaEntrega {
 public:
  // The next row of the source, its columns from 1; false when no more come.
  using Fuente = std::function<bool(QStringList& fila)>;

  explicit CartaEntrega(OpcionesCarta opciones) : opciones_(std::move(opciones)) {}

  // Writes every row through the run; false when the source gave none.
  bool Escriba(CorridaClasica& corrida, const Fuente& fuente);
  bool HuboEncabezado() const { return pagina_ > 0; }
  const std::vector<LlaveTitulo>& Impresos() const { return impresos_; }

 private:
  static const QString& Col(const QStringList& fila, int n);
  void CambieCarta(CorridaClasica& corrida, const QStringList& fila);
  const QString& Detalle(const QStringList& fila);
  void Escriba(CorridaClasica& corrida, const QString& linea);
  void Totales(CorridaClasica& corrida, bool ultima);
  void Encabezado(CorridaClasica& corrida, const QStringList& fila);

  OpcionesCarta opciones_;
  std::int16_t pagina_ = 0, lineas_ = 0;
  QString lote_, depositante_, sucursal_;
  QString descripcion_, periodo_, tasa_, operacion_, prima_;
  // Each column formatted once for each new value read: most lines repeat the one before.
  QString descripcionLeida_[2], descripcionHecha_, periodoLeido_, periodoHecho_, tasaLeida_, tasaHecha_;
  QString valorLeido_, valorHecho_, cuentaLeida_, cuentaHecha_;
  std::int64_t valor_ = 0;
  std::int64_t principalDolares_ = 0, principalColones_ = 0, cuponesDolares_ = 0, cuponesColones_ = 0;  // cents
  int titulos_ = 0, cupones_ = 0;
  std::vector<LlaveTitulo> impresos_;
  QString linea_;
};

// A whole letter run to `destino` ("IMPRESORA" or "PANTALLA"): the destination set up, the
// server's date and time read, the rows of `sentencia` written through `carta` (made from
// `opciones`), and "No existen titulos pendientes de Entrega, favor verifique" when no row came.
struct CorridaCarta {
  bool escrita = false;  // some row came
  bool bien = false;     // the run ended without a failure
};
CorridaCarta GenereCartaEntrega(const QString& destino, OpcionesCarta opciones, const QString& sentencia,
                                CartaEntrega& carta);
