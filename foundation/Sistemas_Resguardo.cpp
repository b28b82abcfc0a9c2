#include "foundation/Sistemas_Resguardo.h"

#include <QRandomGenerator>
#include <QStringList>
#include <atomic>
#include <string>

#include "foundation/ClavePbkdf2.h"
#include "foundation/Sistemas.h"

namespace Sistemas {
namespace sistemas_resguardo_cpp {

const QString kPrefijo = QStringLiteral("pbkdf2-sha256");
constexpr int kIteraciones = 600000;
constexpr int kLargoSal = 16;
std::atomic<int> gIteraciones{kIteraciones};

QByteArray Pbkdf2(const QByteArray& clave, const QByteArray& sal, int iteraciones) {
  const std::string r = ClavePbkdf2::Derive(std::string_view(clave.constData(), static_cast<std::size_t>(clave.size())),
                                            std::string_view(sal.constData(), static_cast<std::size_t>(sal.size())),
                                            iteraciones);
  return QByteArray(r.data(), static_cast<int>(r.size()));
}

QByteArray Normalice(const QString& tecleada) { return tecleada.trimmed().toUpper().toUtf8(); }

// The iteration count of a stored hash, or 0 when it is not a well-formed one.
int IteracionesDe(const QString& guardada, QStringList* partes = nullptr) {
  const QStringList p = guardada.trimmed().split(QLatin1Char('$'));
  if (partes) *partes = p;
  if (p.size() != 4 || p[0] != kPrefijo) return 0;
  const int n = p[1].toInt();
  return n > 0 ? n : 0;
}

}  // namespace sistemas_resguardo_cpp

QString ResguardeClave(const QString& tecleada, const QByteArray& sal, int iteraciones) {
  return sistemas_resguardo_cpp::kPrefijo + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$') +
         QString::fromLatin1(sal.toHex()) + QLatin1Char('$') +
         QString::fromLatin1(sistemas_resguardo_cpp::Pbkdf2(sistemas_resguardo_cpp::Normalice(tecleada), sal, iteraciones).toHex());
}

int IteracionesVigentes() { return sistemas_resguardo_cpp::gIteraciones.load(); }

void FijeIteracionesVigentes(int iteraciones) { sistemas_resguardo_cpp::gIteraciones = iteraciones > 0 ? iteraciones : sistemas_resguardo_cpp::kIteraciones; }

QString ResguardeClave(const QString& tecleada) {
  QByteArray sal(sistemas_resguardo_cpp::kLargoSal, '\0');
  for (char& c : sal) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return ResguardeClave(tecleada, sal, IteracionesVigentes());
}

bool EsResguardo(const QString& almacenada) {
  return almacenada.trimmed().startsWith(sistemas_resguardo_cpp::kPrefijo + QLatin1Char('$'));
}

bool ClaveCorresponde(const QString& tecleada, const QString& almacenada) {
  const QString guardada = almacenada.trimmed();
  if (!EsResguardo(guardada))
    return !guardada.isEmpty() && ClaveCodificada(tecleada) == guardada;
  QStringList partes;
  const int iteraciones = sistemas_resguardo_cpp::IteracionesDe(guardada, &partes);
  if (iteraciones == 0) return false;
  return ResguardeClave(tecleada, QByteArray::fromHex(partes[2].toLatin1()), iteraciones) ==
         guardada;
}

bool DebeRenovarse(const QString& almacenada) {
  return !EsResguardo(almacenada) || sistemas_resguardo_cpp::IteracionesDe(almacenada) < IteracionesVigentes();
}

}  // namespace Sistemas
