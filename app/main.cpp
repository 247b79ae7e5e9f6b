#include "applicationsetup.h"
#include "tform1.h"

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    if (!application)
        return 1;
    TForm1 window;
    return QApplication::exec();
}
