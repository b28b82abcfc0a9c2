#include "foundation/CERUTINA_Bonos.h"

#include <vector>

#include "platform/fin/Financiera.h"

namespace CERUTINA {
namespace cerutina_bonos_cpp {

constexpr std::int32_t kPeriodoUnico = 84;

struct Flujo {
  std::int32_t dias;
  double monto;
};

using ModUtil::NumeroDecimal;

NumeroDecimal Redondee(double x, int decimales) {
  return ModUtil::NumeroDeDoble(x).Redondeado(decimales);
}

std::int32_t Periodo(const BonoPeriodico& b) {
  return b.periodo == kPeriodoUnico ? b.diasVencimiento : b.periodo;
}

std::optional<std::vector<Flujo>> Flujos(const BonoPeriodico& b) {
  const std::int32_t periodo = Periodo(b);
  if (periodo <= 0 || b.diasVencimiento <= 0 || b.baseAnual <= 0) return std::nullopt;
  const double cupon = kNominalBono * b.tasaCupon / 100.0 * periodo / b.baseAnual;
  std::vector<Flujo> flujos;
  std::int32_t dias = b.periodo == kPeriodoUnico ? b.diasVencimiento : b.diasProximoCupon;
  for (; dias < b.diasVencimiento; dias += periodo) {
    if (dias > 0) flujos.push_back({dias, cupon});
    if (static_cast<int>(flujos.size()) >= kMaximoFlujos) return std::nullopt;
  }
  flujos.push_back({b.diasVencimiento, cupon + kNominalBono});
  return flujos;
}

double PrecioSinRedondeo(const BonoPeriodico& b, const std::vector<Flujo>& flujos,
                         double rendimiento) {
  const double periodo = Periodo(b);
  const double tasa = rendimiento / 100.0 * periodo / b.baseAnual;
  double suma = 0;
  for (const Flujo& f : flujos)
    suma += plataforma::Financiera().ValorPresente(tasa, f.dias / periodo, f.monto);
  return suma / kNominalBono * 100.0;
}

}  // namespace cerutina_bonos_cpp

std::optional<PrecioBono> CalculePrecioBono(const BonoPeriodico& bono, double rendimiento) {
  const std::optional<std::vector<cerutina_bonos_cpp::Flujo>> flujos = cerutina_bonos_cpp::Flujos(bono);
  if (!flujos) return std::nullopt;
  const cerutina_bonos_cpp::NumeroDecimal precio = ModUtil::NumeroDeDoble(cerutina_bonos_cpp::PrecioSinRedondeo(bono, *flujos, rendimiento));
  return PrecioBono{precio.Redondeado(2), (cerutina_bonos_cpp::NumeroDecimal(100) - precio).Redondeado(3)};
}

std::optional<cerutina_bonos_cpp::NumeroDecimal> CalculeRendimientoBono(const BonoPeriodico& bono,
                                                    const cerutina_bonos_cpp::NumeroDecimal& precio) {
  const std::optional<std::vector<cerutina_bonos_cpp::Flujo>> flujos = cerutina_bonos_cpp::Flujos(bono);
  if (!flujos) return std::nullopt;
  const cerutina_bonos_cpp::NumeroDecimal objetivo = precio.Redondeado(2);
  double tasa = bono.tasaCupon;
  double paso = 0.25;
  int direccionAnterior = 0;
  bool cambio = false;
  for (int ronda = 0; ronda < 10000; ++ronda) {
    const cerutina_bonos_cpp::NumeroDecimal calculado = cerutina_bonos_cpp::Redondee(cerutina_bonos_cpp::PrecioSinRedondeo(bono, *flujos, tasa), 2);
    if (calculado == objetivo) break;
    // A price above the target calls for a higher rate.
    const int direccion = calculado > objetivo ? 1 : -1;
    if (direccionAnterior != 0) {
      cambio = cambio || direccion != direccionAnterior;
      paso = cambio ? paso / 2 : paso * 2;
    }
    if (paso / 2 < 0.002) break;
    tasa += direccion * paso;
    direccionAnterior = direccion;
  }
  return cerutina_bonos_cpp::Redondee(tasa, 2);
}

}  // namespace CERUTINA
