<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Account</name>
    <message>
        <source>It must not be empty.</source>
        <translation>No puede estar vacío.</translation>
    </message>
    <message>
        <source>It must not begin with &quot;@&quot;: the connection would read it as the name of a file holding the password.</source>
        <translation>No debe empezar por «@»: la conexión lo tomaría por el nombre de un archivo con la contraseña.</translation>
    </message>
    <message>
        <source>It must not contain line breaks or other control characters.</source>
        <translation>No debe contener saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; can not be written to the PPP secrets files; please use only Latin-1 characters.</source>
        <translation>El carácter «%1» no se puede escribir en los archivos de secretos de PPP; use solo caracteres Latin-1.</translation>
    </message>
    <message>
        <source>It must not be longer than %1 characters.</source>
        <translation>No puede tener más de %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>Korvix_Cmd</name>
    <message>
        <source>No more input, the configuration is aborted.</source>
        <translation>No hay más entrada, la configuración se ha interrumpido.</translation>
    </message>
    <message>
        <source>Enter login:</source>
        <translation>Introduzca el usuario:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Login cannot be empty!</source>
        <translation>¡El usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>¡Bienvenido a %1!</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>La configuración ha terminado, pero estos pasos han fallado y es posible que la conexión no funcione:</translation>
    </message>
    <message>
        <source>If the connection still does not work, generate a diagnostic log with %1 and send it to us at %2.</source>
        <translation>Si la conexión sigue sin funcionar, genere un registro de diagnóstico con %1 y envíenoslo a %2.</translation>
    </message>
    <message>
        <source>No provider database could be read, the configuration is aborted.</source>
        <translation>No se ha podido leer ninguna base de datos de proveedores, la configuración se ha interrumpido.</translation>
    </message>
    <message>
        <source>Please choose a country:</source>
        <translation>Elija un país:</translation>
    </message>
    <message>
        <source>0. Back and choose another country</source>
        <translation>0. Volver y elegir otro país</translation>
    </message>
    <message>
        <source>Please choose a service:</source>
        <translation>Elija un servicio:</translation>
    </message>
    <message>
        <source>Chosen country:	%1.</source>
        <translation>País elegido:	%1.</translation>
    </message>
    <message>
        <source>Chosen service:	%1.</source>
        <translation>Servicio elegido:	%1.</translation>
    </message>
    <message>
        <source>Service login:	%1.</source>
        <translation>Usuario del servicio:	%1.</translation>
    </message>
    <message>
        <source>Service password:	%1.</source>
        <translation>Contraseña del servicio:	%1.</translation>
    </message>
    <message>
        <source>Are the above settings correct?</source>
        <translation>¿Son correctos los ajustes anteriores?</translation>
    </message>
    <message>
        <source>1. Yes, continue.</source>
        <translation>1. Sí, continuar.</translation>
    </message>
    <message>
        <source>2. No, change login and/or password.</source>
        <translation>2. No, cambiar el usuario y/o la contraseña.</translation>
    </message>
    <message>
        <source>3. No, go back and choose another country and/or service.</source>
        <translation>3. No, volver y elegir otro país y/o servicio.</translation>
    </message>
    <message>
        <source>No volumes available.</source>
        <translation>No hay volúmenes disponibles.</translation>
    </message>
    <message>
        <source>%1. Refresh the volumes list</source>
        <translation>%1. Actualizar la lista de volúmenes</translation>
    </message>
    <message>
        <source>Choose a volume:</source>
        <translation>Elija un volumen:</translation>
    </message>
    <message>
        <source>Error! Your modem is incompatible with 64 bit architecture.
If you want to use this modem, you have to install 32 bit
version of your system. Aborting...</source>
        <translation>¡Error! Su módem no es compatible con la arquitectura de 64 bits.
Si quiere usar este módem, tiene que instalar la versión de 32 bits
de su sistema. Abortando...</translation>
    </message>
    <message>
        <source>Please insert a disc into the drive and press Enter to refresh the list.</source>
        <translation>Inserte un disco en la unidad y pulse Intro para actualizar la lista.</translation>
    </message>
    <message>
        <source>1. Yes, install them without verification.</source>
        <translation>1. Sí, instalarlos sin verificación.</translation>
    </message>
    <message>
        <source>2. No, do not install them.</source>
        <translation>2. No, no instalarlos.</translation>
    </message>
</context>
<context>
    <name>Korvix_GUI</name>
    <message>
        <source>Welcome to Korvix - a tool that helps you configure your ADSL connection on Linux Operating System.

Before you start, please unplug your modem from the computer and press the &quot;Next&quot; button to continue.</source>
        <translation>Bienvenido a Korvix, una herramienta que le ayuda a configurar su conexión ADSL en el sistema operativo Linux.

Antes de empezar, desconecte el módem del ordenador y pulse el botón «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>All you have to do is choose your country and service from the lists on the right, type the service login and password and click &quot;Next&quot; to start the configuration.

It is possible that you will have to insert your system installation disc into the drive. Please do so when Korvix asks you for it.</source>
        <translation>Solo tiene que elegir su país y su servicio en las listas de la derecha, escribir el usuario y la contraseña del servicio y pulsar «Siguiente» para iniciar la configuración.

Es posible que tenga que insertar el disco de instalación de su sistema en la unidad. Hágalo cuando Korvix se lo pida.</translation>
    </message>
    <message>
        <source>Please be patient. The configuration may take from a few seconds to several minutes - it depends on your system and your modem.</source>
        <translation>Tenga paciencia. La configuración puede tardar desde unos segundos hasta varios minutos, según su sistema y su módem.</translation>
    </message>
    <message>
        <source>Configuration finished successfully. Press &quot;Quit&quot; to exit the application. It is strongly recommended to reboot your computer now because some modems need this.

You can easily manage your connection via the Connection Monitor provided with Korvix.</source>
        <translation>La configuración ha terminado correctamente. Pulse «Salir» para cerrar la aplicación. Se recomienda encarecidamente reiniciar el ordenador ahora, porque algunos módems lo necesitan.

Puede gestionar fácilmente su conexión con el Monitor de conexión incluido en Korvix.</translation>
    </message>
    <message>
        <source>Configuration finished, but these steps failed and the connection may not work:</source>
        <translation>La configuración ha terminado, pero estos pasos han fallado y es posible que la conexión no funcione:</translation>
    </message>
    <message>
        <source>Korvix %1</source>
        <translation>Korvix %1</translation>
    </message>
    <message>
        <source>Provider settings</source>
        <translation>Ajustes del proveedor</translation>
    </message>
    <message>
        <source>Set OpenDNS servers as default</source>
        <translation>Usar los servidores OpenDNS por omisión</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Establecer la conexión al arrancar el sistema</translation>
    </message>
    <message>
        <source>Establish connection when user plugs modem in</source>
        <translation>Establecer la conexión al enchufar el módem</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ajustes personalizados</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI:</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Servicio:</translation>
    </message>
    <message>
        <source>Please plug your modem in.</source>
        <translation>Enchufe su módem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Login: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Contraseña: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>If the connection still does not work, press &quot;Generate Log&quot; and send the log to us at %1.</source>
        <translation>Si la conexión sigue sin funcionar, pulse «Generar registro» y envíenos el registro a %1.</translation>
    </message>
    <message>
        <source>Modem found:
%1.</source>
        <translation>Módem encontrado:
%1.</translation>
    </message>
    <message>
        <source>Cannot quit!</source>
        <translation>¡No se puede salir!</translation>
    </message>
    <message>
        <source>The application cannot quit now because some important system actions are running...</source>
        <translation>La aplicación no puede cerrarse ahora porque se están ejecutando operaciones importantes del sistema...</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>¿Quiere salir?</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>¿Seguro que quiere salir de la aplicación?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>introduction</source>
        <translation>introducción</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Configurando...</translation>
    </message>
    <message>
        <source>Generate Log</source>
        <translation>Generar registro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>No se ha podido iniciar Registro de diagnóstico de Korvix (%1).</translation>
    </message>
    <message>
        <source>Configuration has been aborted because of an incompatible architecture - the modem&apos;s manufacturer does not provide any 64-bit compatible driver. You have to install the 32-bit version of your system. We are sorry...</source>
        <translation>La configuración se ha interrumpido por una arquitectura incompatible: el fabricante del módem no ofrece ningún controlador compatible con 64 bits. Tiene que instalar la versión de 32 bits de su sistema. Lo sentimos...</translation>
    </message>
</context>
<context>
    <name>Korvix_Thread</name>
    <message>
        <source>Getting system information...</source>
        <translation>Obteniendo información del sistema...</translation>
    </message>
    <message>
        <source>  Kernel: %1</source>
        <translation>  Núcleo: %1</translation>
    </message>
    <message>
        <source>  Architecture: %1</source>
        <translation>  Arquitectura: %1</translation>
    </message>
    <message>
        <source>  System: %1 %2</source>
        <translation>  Sistema: %1 %2</translation>
    </message>
    <message>
        <source>Please plug your modem in</source>
        <translation>Enchufe su módem</translation>
    </message>
    <message>
        <source>Installing development packages...</source>
        <translation>Instalando paquetes de desarrollo...</translation>
    </message>
    <message>
        <source>Development packages from CD installed successfully</source>
        <translation>Paquetes de desarrollo del CD instalados correctamente</translation>
    </message>
    <message>
        <source>Basic packages from CD installed successfully</source>
        <translation>Paquetes básicos del CD instalados correctamente</translation>
    </message>
    <message>
        <source>Development packages from CD installation failed!</source>
        <translation>¡Ha fallado la instalación de los paquetes de desarrollo del CD!</translation>
    </message>
    <message>
        <source>Basic packages from CD installation failed!</source>
        <translation>¡Ha fallado la instalación de los paquetes básicos del CD!</translation>
    </message>
    <message>
        <source>Installing the development packages</source>
        <translation>Instalación de los paquetes de desarrollo</translation>
    </message>
    <message>
        <source>Installing the basic packages</source>
        <translation>Instalación de los paquetes básicos</translation>
    </message>
    <message>
        <source>Make sure the package sources can be reached (or have the installation disc at hand), then run Korvix again.</source>
        <translation>Compruebe que se puede acceder a las fuentes de paquetes (o tenga a mano el disco de instalación) y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>Preparing driver...</source>
        <translation>Preparando el controlador...</translation>
    </message>
    <message>
        <source>    No driver source is shipped in %1: the driver was not built!</source>
        <translation>    No se incluye el código fuente del controlador en %1: ¡el controlador no se ha compilado!</translation>
    </message>
    <message>
        <source>Building the modem driver</source>
        <translation>Compilación del controlador del módem</translation>
    </message>
    <message>
        <source>This copy of Korvix carries no driver source for your modem: install the complete Korvix package, then run Korvix again.</source>
        <translation>Esta copia de Korvix no incluye el código fuente del controlador de su módem: instale el paquete completo de Korvix y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>  Compiling driver...</source>
        <translation>  Compilando el controlador...</translation>
    </message>
    <message>
        <source>    Driver compilation failed!</source>
        <translation>    ¡Ha fallado la compilación del controlador!</translation>
    </message>
    <message>
        <source>Check that the development packages for the running kernel are installed (the build log is in /opt/korvix/logs), then run Korvix again.</source>
        <translation>Compruebe que están instalados los paquetes de desarrollo del núcleo en uso (el registro de compilación está en /opt/korvix/logs) y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>  Installing driver</source>
        <translation>  Instalando el controlador</translation>
    </message>
    <message>
        <source>    Driver installation failed!</source>
        <translation>    ¡Ha fallado la instalación del controlador!</translation>
    </message>
    <message>
        <source>    Restoring old driver...</source>
        <translation>    Restaurando el controlador anterior...</translation>
    </message>
    <message>
        <source>Installing the modem driver</source>
        <translation>Instalación del controlador del módem</translation>
    </message>
    <message>
        <source>The previous driver was put back; restart the computer and run Korvix again.</source>
        <translation>Se ha restaurado el controlador anterior; reinicie el ordenador y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware packages...</source>
        <translation>Instalando paquetes de firmware...</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1!</source>
        <translation>  ¡No se han podido instalar los paquetes de firmware %1!</translation>
    </message>
    <message>
        <source>  Could not install the firmware packages %1: they are in the %2 component of the package sources. Add %2 to the components of your package sources (/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, then run Korvix again.</source>
        <translation>  No se han podido instalar los paquetes de firmware %1: están en el componente %2 de las fuentes de paquetes. Añada %2 a los componentes de sus fuentes de paquetes (/etc/apt/sources.list o /etc/apt/sources.list.d/), ejecute apt-get update y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>Installing firmware...</source>
        <translation>Instalando el firmware...</translation>
    </message>
    <message>
        <source>    No firmware is shipped for %1 (%2 is empty)!</source>
        <translation>    ¡No se incluye firmware para %1 (%2 está vacío)!</translation>
    </message>
    <message>
        <source>    Failed to install firmware: %1!</source>
        <translation>    ¡No se ha podido instalar el firmware: %1!</translation>
    </message>
    <message>
        <source>Creating scripts...</source>
        <translation>Creando scripts...</translation>
    </message>
    <message>
        <source>  Could not write ppp options script!</source>
        <translation>  ¡No se ha podido escribir el script de opciones de ppp!</translation>
    </message>
    <message>
        <source>  Could not write authorization scripts!</source>
        <translation>  ¡No se han podido escribir los scripts de autenticación!</translation>
    </message>
    <message>
        <source>  Could not write unicorn connection script!</source>
        <translation>  ¡No se ha podido escribir el script de conexión unicorn!</translation>
    </message>
    <message>
        <source>  Could not write PPPoA connection script!</source>
        <translation>  ¡No se ha podido escribir el script de conexión PPPoA!</translation>
    </message>
    <message>
        <source>  Could not write PPPoE connection script!</source>
        <translation>  ¡No se ha podido escribir el script de conexión PPPoE!</translation>
    </message>
    <message>
        <source>Writing the connection files</source>
        <translation>Escritura de los archivos de conexión</translation>
    </message>
    <message>
        <source>Check that /etc/ppp can be written by root (a full disk or a read-only file system prevents it), then run Korvix again.</source>
        <translation>Compruebe que root puede escribir en /etc/ppp (un disco lleno o un sistema de archivos de solo lectura lo impiden) y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>  Could not write the daemon settings (%1)!</source>
        <translation>  ¡No se han podido escribir los ajustes del demonio (%1)!</translation>
    </message>
    <message>
        <source>Saving the connection settings</source>
        <translation>Guardado de los ajustes de conexión</translation>
    </message>
    <message>
        <source>Check that %1 can be written by root, then run Korvix again.</source>
        <translation>Compruebe que root puede escribir %1 y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>Setting OpenDNS as the default DNS servers...</source>
        <translation>Usando OpenDNS como servidores DNS por omisión...</translation>
    </message>
    <message>
        <source>  Could not set the DNS servers!</source>
        <translation>  ¡No se han podido establecer los servidores DNS!</translation>
    </message>
    <message>
        <source>Setting the DNS servers</source>
        <translation>Configuración de los servidores DNS</translation>
    </message>
    <message>
        <source>Check that /etc/resolv.conf can be written, then set the servers with &quot;korvix --set-opendns&quot;.</source>
        <translation>Compruebe que se puede escribir /etc/resolv.conf y establezca los servidores con «korvix --set-opendns».</translation>
    </message>
    <message>
        <source>Loading the driver...</source>
        <translation>Cargando el controlador...</translation>
    </message>
    <message>
        <source>Restarting the DBus daemon...</source>
        <translation>Reiniciando el demonio DBus...</translation>
    </message>
    <message>
        <source>  Failed to restart the DBus daemon!</source>
        <translation>  ¡No se ha podido reiniciar el demonio DBus!</translation>
    </message>
    <message>
        <source>Starting the Korvix Daemon</source>
        <translation>Inicio del demonio de Korvix</translation>
    </message>
    <message>
        <source>Restart the computer: the daemon starts with the system.</source>
        <translation>Reinicie el ordenador: el demonio se inicia con el sistema.</translation>
    </message>
    <message>
        <source>Running the Korvix Daemon...</source>
        <translation>Ejecutando el demonio de Korvix...</translation>
    </message>
    <message>
        <source>Reloading the DBus daemon...</source>
        <translation>Recargando el demonio DBus...</translation>
    </message>
    <message>
        <source>  Failed to reload the DBus daemon!</source>
        <translation>  ¡No se ha podido recargar el demonio DBus!</translation>
    </message>
    <message>
        <source>  Failed to register the Korvix Daemon to start at boot!</source>
        <translation>  ¡No se ha podido registrar el demonio de Korvix para que se inicie al arrancar!</translation>
    </message>
    <message>
        <source>Registering the Korvix Daemon to start at boot</source>
        <translation>Registro del demonio de Korvix para que se inicie al arrancar</translation>
    </message>
    <message>
        <source>Run &quot;systemctl enable %1&quot; as root.</source>
        <translation>Ejecute «systemctl enable %1» como root.</translation>
    </message>
    <message>
        <source>  Failed to start the Korvix Daemon!</source>
        <translation>  ¡No se ha podido iniciar el demonio de Korvix!</translation>
    </message>
    <message>
        <source>Run &quot;systemctl status %1&quot; as root to see why, or restart the computer.</source>
        <translation>Ejecute «systemctl status %1» como root para ver el motivo, o reinicie el ordenador.</translation>
    </message>
    <message>
        <source>Waiting for disc...</source>
        <translation>Esperando el disco...</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available.</source>
        <translation>El volumen elegido ya no está disponible.</translation>
    </message>
    <message>
        <source>The chosen volume could not be mounted on %1.</source>
        <translation>No se ha podido montar el volumen elegido en %1.</translation>
    </message>
    <message>
        <source>These packages cannot be authenticated: %1.</source>
        <translation>Estos paquetes no se pueden autenticar: %1.</translation>
    </message>
    <message>
        <source>The installation disc carries no valid signature: nobody can tell whether its packages were changed.</source>
        <translation>El disco de instalación no lleva ninguna firma válida: nadie puede saber si sus paquetes se han modificado.</translation>
    </message>
    <message>
        <source>Their source carries no valid signature: nobody can tell whether they were changed.</source>
        <translation>Su origen no lleva ninguna firma válida: nadie puede saber si se han modificado.</translation>
    </message>
    <message>
        <source>the disc &quot;%1&quot;</source>
        <translation>el disco «%1»</translation>
    </message>
    <message>
        <source>Where the packages come from:</source>
        <translation>De dónde vienen los paquetes:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>Install them without verification?</source>
        <translation>¿Instalarlos sin verificación?</translation>
    </message>
    <message>
        <source>  Not installed, as they cannot be authenticated: %1.</source>
        <translation>  No instalados, porque no se pueden autenticar: %1.</translation>
    </message>
    <message>
        <source>  Installing without verification, as agreed: %1.</source>
        <translation>  Instalando sin verificación, como se ha aceptado: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Korvix - an ADSL connection configuration tool.
You can run Korvix with the following arguments:

    -h or --help:           Show this help message
    -c or --command-line:   Run in text mode.
          --set-opendns:    Set OpenDNS servers.</source>
        <translation>Korvix - una herramienta de configuración de conexiones ADSL.
Puede ejecutar Korvix con los siguientes argumentos:

    -h o --help:            Muestra esta ayuda
    -c o --command-line:    Ejecuta en modo texto.
          --set-opendns:    Usa los servidores OpenDNS.</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Argumento desconocido: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Unsupported system</source>
        <translation>Sistema no compatible</translation>
    </message>
    <message>
        <source>Your system (%1) is currently unsupported.

Korvix works on these systems: %2.

Application will now quit.</source>
        <translation>Su sistema (%1) no es compatible actualmente.

Korvix funciona en estos sistemas: %2.

La aplicación se cerrará ahora.</translation>
    </message>
    <message>
        <source>Your system (%1) is unsupported.
Korvix works on these systems: %2.</source>
        <translation>Su sistema (%1) no es compatible.
Korvix funciona en estos sistemas: %2.</translation>
    </message>
    <message>
        <source>Unsupported system (%1)</source>
        <translation>Sistema no compatible (%1)</translation>
    </message>
    <message>
        <source>You are not the administrator!
Korvix must be run with the administrator&apos;s privileges!</source>
        <translation>¡No es el administrador!
¡Korvix debe ejecutarse con privilegios de administrador!</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Korvix has not been run with the administrator&apos;s privileges. Application will now quit.</source>
        <translation>Korvix no se ha ejecutado con privilegios de administrador. La aplicación se cerrará ahora.</translation>
    </message>
    <message>
        <source>Korvix has detected a running package manager like apt-get or synaptic. Application cannot work while it is running.

Please close all the package managers and then run Korvix again.</source>
        <translation>Korvix ha detectado un gestor de paquetes en ejecución, como apt-get o synaptic. La aplicación no puede funcionar mientras se esté ejecutando.

Cierre todos los gestores de paquetes y vuelva a ejecutar Korvix.</translation>
    </message>
    <message>
        <source>The following DNS servers have been successfully set:
%1</source>
        <translation>Los siguientes servidores DNS se han establecido correctamente:
%1</translation>
    </message>
    <message>
        <source>An error occurred while setting the OpenDNS servers!</source>
        <translation>¡Se ha producido un error al establecer los servidores OpenDNS!</translation>
    </message>
    <message>
        <source>A working package manager was detected (apt-get or synaptic, or ...).
Korvix cannot work while a package manager is running. Please close it
 and then run Korvix again.</source>
        <translation>Se ha detectado un gestor de paquetes en ejecución (apt-get, synaptic u otro).
Korvix no puede funcionar mientras se ejecuta un gestor de paquetes. Ciérrelo
 y vuelva a ejecutar Korvix.</translation>
    </message>
</context>
<context>
    <name>VolumeSelector</name>
    <message>
        <source>&amp;Eject</source>
        <translation>&amp;Expulsar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Volume Selector</source>
        <translation>Selector de volumen</translation>
    </message>
    <message>
        <source>Please insert and select your system installation volume and press OK to continue:</source>
        <translation>Inserte y seleccione el volumen de instalación de su sistema y pulse Aceptar para continuar:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>For translators: &quot;Untitled&quot; - volume.</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The chosen volume is no longer available. Please choose another one.</source>
        <translation>El volumen elegido ya no está disponible. Elija otro.</translation>
    </message>
    <message>
        <source>Cancel dialog</source>
        <translation>Diálogo de cancelación</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>¿Qué quiere hacer?</translation>
    </message>
    <message>
        <source>Back to Volume Selector</source>
        <translation>Volver al selector de volumen</translation>
    </message>
    <message>
        <source>Abort Configuration</source>
        <translation>Interrumpir la configuración</translation>
    </message>
    <message>
        <source>Continue Without Disc</source>
        <translation>Continuar sin disco</translation>
    </message>
    <message>
        <source>Unsigned packages</source>
        <translation>Paquetes sin firmar</translation>
    </message>
    <message>
        <source>Install Without Verification</source>
        <translation>Instalar sin verificación</translation>
    </message>
    <message>
        <source>Do Not Install</source>
        <translation>No instalar</translation>
    </message>
</context>
</TS>
