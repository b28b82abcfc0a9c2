// The call text of the sale-cover procedures, one argument a line, as the screens send them:
// "execute <procedure>\r\n@a=<literal>\r\n,@b=<literal>". Each value is already a literal made
// by the literal helpers. Also the answer most of them give: a code and a message.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

using ArgumentoVenta = std::pair<const char*, QString>;

QString LlamadaVenta(const char* procedimiento, std::initializer_list<ArgumentoVenta> argumentos);

// Columns 1 and 2 of the first row; the rest of the answer is dropped.
struct RespuestaVenta {
  QString codigo, mensaje;
  bool Aceptada() const { return codigo == QLatin1String("0"); }
};
// Nothing when no row came.
std::optional<RespuestaVenta> LeaRespuestaVenta();

// Whether the original operation may serve the sale, in the server's words.
std::optional<RespuestaVenta> ValideCompraVenta(const QString& operacion, const QString& depositante,
                                                const QString& sucursal, const QString& venta);
