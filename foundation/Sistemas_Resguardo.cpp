#include "foundation/Sistemas_Resguardo.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include "foundation/Sistemas.h"

namespace Sistemas {
namespace sistemas_resguardo_cpp {

const QString kPrefijo = QStringLiteral("pbkdf2-sha256");
constexpr int kIteraciones = 10000;
constexpr int kLargoSal = 16;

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

}  // namespace sistemas_resguardo_cpp

QString ResguardeClave(const QString& tecleada, const QByteArray& sal, int iteraciones) {
  return sistemas_resguardo_cpp::kPrefijo + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$') +
         QString::fromLatin1(sal.toHex()) + QLatin1Char('$') +
         QString::fromLatin1(sistemas_resguardo_cpp::Pbkdf2(sistemas_resguardo_cpp::Normalice(tecleada), sal, iteraciones).toHex());
}

QString ResguardeClave(const QString& tecleada) {
  QByteArray sal(sistemas_resguardo_cpp::kLargoSal, '\0');
  for (char& c : sal) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return ResguardeClave(tecleada, sal, sistemas_resguardo_cpp::kIteraciones);
}

bool EsResguardo(const QString& almacenada) {
  return almacenada.trimmed().startsWith(sistemas_resguardo_cpp::kPrefijo + QLatin1Char('$'));
}

bool ClaveCorresponde(const QString& tecleada, const QString& almacenada) {
  const QString guardada = almacenada.trimmed();
  if (!EsResguardo(guardada))
    return !guardada.isEmpty() && ClaveCodificada(tecleada) == guardada;
  const QStringList partes = guardada.split(QLatin1Char('$'));
  if (partes.size() != 4) return false;
  const int iteraciones = partes[1].toInt();
  if (iteraciones <= 0) return false;
  return ResguardeClave(tecleada, QByteArray::fromHex(partes[2].toLatin1()), iteraciones) ==
         guardada;
}

}  // namespace Sistemas
