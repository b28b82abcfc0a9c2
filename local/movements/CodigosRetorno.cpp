#include "local/movements/CodigosRetorno.h"

#include "foundation/CERUTINA.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/ui/Mensajes.h"

CodigosRetorno::CodigosRetorno(std::vector<Codigo> tabla, QString desconocido)
    : tabla_(std::move(tabla)), desconocido_(std::move(desconocido)) {}

bool CodigosRetorno::Conoce(int codigo) const {
  for (const Codigo& c : tabla_)
    if (c.codigo == codigo) return true;
  return false;
}

QString CodigosRetorno::Texto(int codigo) const { return Texto(codigo, Detalles()); }

QString CodigosRetorno::Texto(int codigo, const Detalles& d) const {
  for (const Codigo& c : tabla_) {
    if (c.codigo != codigo) continue;
    const QString texto = QString::fromUtf8(c.texto);
    switch (c.agrega) {
      case Agrega::Nada:
        return texto;
      case Agrega::DosDetalles:
        return texto + d.detalle1 + QLatin1Char('-') + d.detalle2;
      case Agrega::UnDetalle:
        return texto + d.detalle1;
      case Agrega::Saldo:
        return texto + ModUtil::FormateeConMascara(d.saldo.trimmed().isEmpty() ? QStringLiteral("0") : d.saldo.trimmed(),
                                                   QStringLiteral("##,###,###,###,##0.00"));
      case Agrega::Custodia:
        return texto + d.custodia;
    }
  }
  return desconocido_ + ModUtil::FormateeConMascara(QString::number(codigo), QStringLiteral("#0"));
}

void CodigosRetorno::Muestre(int codigo) const { Muestre(codigo, Detalles()); }

void CodigosRetorno::Muestre(int codigo, const Detalles& detalles) const {
  plataforma::MsgBox(Texto(codigo, detalles), plataforma::vbOKOnly | plataforma::vbQuestion, gNombreEmpresa);
}
