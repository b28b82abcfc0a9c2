// The value holder through which modal dialogs and pick lists hand a result back: the caller
// creates one, gives it to the form before showing it and reads it afterwards.
#pragma once

#include <QString>

class ObjetoGeneral {
 public:
  QString Text;
  QString hilera;
};
