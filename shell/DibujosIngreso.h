// The pictures of the login forms: our own simple drawings. A picture strip shows one frame of
// a short animation at a time (the form's 180 ms timer moves it on); the ticker scrolls a text
// one step each time it is told to.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class TiraDibujos : public QWidget {
 public:
  enum class Motivo { Logo, Correo };
  TiraDibujos(Motivo motivo, int cuadros, QWidget* padre = nullptr);
  void MuestreCuadro(int cuadro);
  int Cuadro() const { return cuadro_; }
  int Cuadros() const { return cuadros_; }
  std::function<void()> alDobleClic;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  Motivo motivo_;
  int cuadros_;
  int cuadro_ = 0;
};

class InfoTick : public QWidget {
 public:
  explicit InfoTick(QWidget* padre = nullptr);
  void setText(const QString& texto);
  QString text() const { return texto_; }
  void Avance();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString texto_;
  int desplazamiento_ = 0;
};

// A fixed mark: a short name drawn in a rounded frame.
class ImagenMarca : public QWidget {
 public:
  ImagenMarca(const QString& nombre, const QColor& color, QWidget* padre = nullptr);
  std::function<void()> alDobleClic;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  QString nombre_;
  QColor color_;
};
