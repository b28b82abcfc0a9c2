#include "foundation/Sistemas_Resguardo.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>

#include "foundation/Sistemas.h"

namespace Sistemas {
namespace {

const QString kPrefijo = QStringLiteral("pbkdf2-sha256");
constexpr int kIteraciones = 600000;
constexpr int kLargoSal = 16;
std::atomic<int> gIteraciones{kIteraciones};

QByteArray Pbkdf2(const QByteArray& clave, const QByteArray& sal, int iteraciones) {
  // One block of 32 bytes is all a SHA-256 key of this length needs.
  QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, clave);
  hmac.addData(sal + QByteArray::fromHex("00000001"));
  QByteArray u = hmac.result();
  QByteArray t = u;
  for (int i = 1; i < iteraciones; ++i) {
    hmac.reset();
    hmac.addData(u);
    u = hmac.result();
    for (int j = 0; j < t.size(); ++j) t[j] = static_cast<char>(t[j] ^ u[j]);
  }
  return t;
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

}  // namespace

QString ResguardeClave(const QString& tecleada, const QByteArray& sal, int iteraciones) {
  return kPrefijo + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$') +
         QString::fromLatin1(sal.toHex()) + QLatin1Char('$') +
         QString::fromLatin1(Pbkdf2(Normalice(tecleada), sal, iteraciones).toHex());
}

int IteracionesVigentes() { return gIteraciones.load(); }

void FijeIteracionesVigentes(int iteraciones) { gIteraciones = iteraciones > 0 ? iteraciones : kIteraciones; }

QString ResguardeClave(const QString& tecleada) {
  QByteArray sal(kLargoSal, '\0');
  for (char& c : sal) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return ResguardeClave(tecleada, sal, IteracionesVigentes());
}

bool EsResguardo(const QString& almacenada) {
  return almacenada.trimmed().startsWith(kPrefijo + QLatin1Char('$'));
}

bool ClaveCorresponde(const QString& tecleada, const QString& almacenada) {
  const QString guardada = almacenada.trimmed();
  if (!EsResguardo(guardada))
    return !guardada.isEmpty() && ClaveCodificada(tecleada) == guardada;
  QStringList partes;
  const int iteraciones = IteracionesDe(guardada, &partes);
  if (iteraciones == 0) return false;
  return ResguardeClave(tecleada, QByteArray::fromHex(partes[2].toLatin1()), iteraciones) ==
         guardada;
}

bool DebeRenovarse(const QString& almacenada) {
  return !EsResguardo(almacenada) || IteracionesDe(almacenada) < IteracionesVigentes();
}

}  // namespace Sistemas
