<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>Applet</name>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Mostrar</translation>
    </message>
    <message>
      <source>&amp;Connect</source>
      <translation>&amp;Conectar</translation>
    </message>
    <message>
      <source>&amp;Reconnect</source>
      <translation>&amp;Reconectar</translation>
    </message>
    <message>
      <source>&amp;Generate log</source>
      <translation>&amp;Generar registro</translation>
    </message>
    <message>
      <source>&amp;Restart modem</source>
      <translation>Re&amp;iniciar módem</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>Con&amp;figuración</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>Establishing connection</source>
      <translation>Estableciendo conexión</translation>
    </message>
    <message>
      <source>Connection is being established...</source>
      <translation>Se está estableciendo la conexión...</translation>
    </message>
    <message>
      <source>Connection timeout</source>
      <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
      <source>Could not establish connection - provider does not respond.</source>
      <translation>No se pudo establecer la conexión: el proveedor no responde.</translation>
    </message>
    <message>
      <source>Restarting modem</source>
      <translation>Reiniciando el módem</translation>
    </message>
    <message>
      <source>Modem is being restarted.
This may take few seconds...</source>
      <translation>El módem se está reiniciando.
Esto puede tardar unos segundos...</translation>
    </message>
    <message>
      <source>Connection terminated</source>
      <translation>Conexión terminada</translation>
    </message>
    <message>
      <source>Connection has been terminated...</source>
      <translation>La conexión ha terminado...</translation>
    </message>
    <message>
      <source>Daemon error</source>
      <translation>Error del servicio</translation>
    </message>
    <message>
      <source>Probably the Korvix Daemon is not running. Please run it if you want to use this applet.</source>
      <translation>Probablemente el servicio de Korvix no está en ejecución. Inícielo si desea usar esta miniaplicación.</translation>
    </message>
    <message>
      <source>Incorrect DNS servers</source>
      <translation>Servidores DNS incorrectos</translation>
    </message>
    <message>
      <source>Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS as the default DNS servers...</source>
      <translation>Korvix ha detectado una configuración de servidores DNS dañada. Intentando establecer OpenDNS como servidores DNS predeterminados...</translation>
    </message>
    <message>
      <source>OpenDNS set</source>
      <translation>OpenDNS establecido</translation>
    </message>
    <message>
      <source>Korvix has successfully set OpenDNS as the default DNS servers...</source>
      <translation>Korvix ha establecido correctamente OpenDNS como servidores DNS predeterminados...</translation>
    </message>
    <message>
      <source>Setting OpenDNS failed</source>
      <translation>Error al establecer OpenDNS</translation>
    </message>
    <message>
      <source>Korvix could not set OpenDNS as the default DNS servers...</source>
      <translation>Korvix no pudo establecer OpenDNS como servidores DNS predeterminados...</translation>
    </message>
    <message>
      <source>Waiting for synchronization</source>
      <translation>Esperando la sincronización</translation>
    </message>
    <message>
      <source>Please wait while modem is now synchronizing...</source>
      <translation>Espere mientras el módem se sincroniza...</translation>
    </message>
    <message>
      <source>Synchronization failed</source>
      <translation>La sincronización ha fallado</translation>
    </message>
    <message>
      <source>Connection could not be established because modem failed to synchronize...</source>
      <translation>No se pudo establecer la conexión porque el módem no logró sincronizarse...</translation>
    </message>
    <message>
      <source>Compiling driver</source>
      <translation>Compilando el controlador</translation>
    </message>
    <message>
      <source>Please wait while the modem's driver is being compiled...</source>
      <translation>Espere mientras se compila el controlador del módem...</translation>
    </message>
    <message>
      <source>Compilation failed!</source>
      <translation>¡La compilación ha fallado!</translation>
    </message>
    <message>
      <source>Compilation has failed and most probably you will not be able to establish connection. Please generate and send us the log - we will try to help you out.</source>
      <translation>La compilación ha fallado y probablemente no podrá establecer la conexión. Genere el registro y envíenoslo: intentaremos ayudarle.</translation>
    </message>
    <message>
      <source>Compilation succeed</source>
      <translation>Compilación correcta</translation>
    </message>
    <message>
      <source>Compilation has been finished successfully. You should now be able to establish connection...</source>
      <translation>La compilación ha terminado correctamente. Ahora debería poder establecer la conexión...</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Ocultar</translation>
    </message>
    <message>
      <source>Modem is unplugged...</source>
      <translation>El módem está desconectado...</translation>
    </message>
    <message>
      <source>Modem unplugged</source>
      <translation>Módem desconectado</translation>
    </message>
    <message>
      <source>Failed to connect to the daemon!</source>
      <translation>¡No se pudo conectar con el servicio!</translation>
    </message>
    <message>
      <source>Daemon connection lost</source>
      <translation>Se perdió la conexión con el servicio</translation>
    </message>
    <message>
      <source>The applet has lost the connection with Korvix daemon. Probably the daemon had been terminated.</source>
      <translation>La miniaplicación ha perdido la conexión con el servicio de Korvix. Probablemente el servicio se ha detenido.</translation>
    </message>
    <message>
      <source>Establishing connection...</source>
      <translation>Estableciendo conexión...</translation>
    </message>
    <message>
      <source>&amp;Disconnect</source>
      <translation>&amp;Desconectar</translation>
    </message>
    <message>
      <source>Connection established</source>
      <translation>Conexión establecida</translation>
    </message>
    <message>
      <source>Interface:	%1
IP Address:	%2</source>
      <translation>Interfaz:	%1
Dirección IP:	%2</translation>
    </message>
    <message>
      <source>Disconnected</source>
      <translation>Desconectado</translation>
    </message>
    <message>
      <source>Modem plugged</source>
      <translation>Módem conectado</translation>
    </message>
    <message>
      <source>%1 has been plugged in...</source>
      <translation>Se ha conectado %1...</translation>
    </message>
    <message>
      <source>New modem plugged in</source>
      <translation>Nuevo módem conectado</translation>
    </message>
    <message>
      <source>%1 has been plugged in.</source>
      <translation>Se ha conectado %1.</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;No</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Sí</translation>
    </message>
    <message>
      <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
      <translation>Se ha conectado %1. ¿Desea usarlo como módem predeterminado?</translation>
    </message>
    <message>
      <source>Modem has been unplugged...</source>
      <translation>El módem se ha desconectado...</translation>
    </message>
    <message>
      <source>New modem unplugged</source>
      <translation>Nuevo módem desconectado</translation>
    </message>
    <message>
      <source>New modem has been unplugged...</source>
      <translation>El nuevo módem se ha desconectado...</translation>
    </message>
    <message>
      <source>Account data changed</source>
      <translation>Datos de la cuenta cambiados</translation>
    </message>
    <message>
      <source>Account data changed successfully...</source>
      <translation>Los datos de la cuenta se han cambiado correctamente...</translation>
    </message>
    <message>
      <source>Failed to change data</source>
      <translation>No se pudieron cambiar los datos</translation>
    </message>
    <message>
      <source>An error has occured while changing the account data...</source>
      <translation>Se produjo un error al cambiar los datos de la cuenta...</translation>
    </message>
    <message>
      <source>Invalid login and/or password!</source>
      <translation>¡Usuario o contraseña no válidos!</translation>
    </message>
    <message>
      <source>You have entered an invalid login and/or password and the connection could not be established. Please open the Settings dialog (right click on the Applet's icon and choose the right position from the menu, or, click the Open Settings button below) and change your service's login and pssword to correct ones. After you did this, you can try to connect again.</source>
      <translation>Ha introducido un usuario o una contraseña no válidos y no se pudo establecer la conexión. Abra la configuración (clic derecho en el icono de la miniaplicación y elija la opción del menú, o pulse el botón Abrir configuración de abajo) y corrija el usuario y la contraseña de su servicio. Después podrá intentar conectarse de nuevo.</translation>
    </message>
    <message>
      <source>&amp;Open Settings</source>
      <translation>&amp;Abrir configuración</translation>
    </message>
  </context>
  <context>
    <name>HelpDialog</name>
    <message>
      <source>Korvix Help</source>
      <translation>Ayuda de Korvix</translation>
    </message>
    <message>
      <source>Problem:</source>
      <translation>Problema:</translation>
    </message>
    <message>
      <source>Solution:</source>
      <translation>Solución:</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Cerrar</translation>
    </message>
    <message>
      <source>&lt;center&gt;Failed to load help file!</source>
      <translation>&lt;center&gt;¡No se pudo cargar el archivo de ayuda!</translation>
    </message>
  </context>
  <context>
    <name>LogViewer</name>
    <message>
      <source>Log viewer</source>
      <translation>Visor de registros</translation>
    </message>
  </context>
  <context>
    <name>Monitor</name>
    <message>
      <source>Korvix Monitor</source>
      <translation>Monitor de Korvix</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Conexión</translation>
    </message>
    <message>
      <source>State:</source>
      <translation>Estado:</translation>
    </message>
    <message>
      <source>Interface:</source>
      <translation>Interfaz:</translation>
    </message>
    <message>
      <source>IP address:</source>
      <translation>Dirección IP:</translation>
    </message>
    <message>
      <source>Default route:</source>
      <translation>Ruta predeterminada:</translation>
    </message>
    <message>
      <source>Connection time:</source>
      <translation>Tiempo de conexión:</translation>
    </message>
    <message>
      <source>Traffic</source>
      <translation>Tráfico</translation>
    </message>
    <message>
      <source>Received</source>
      <translation>Recibido</translation>
    </message>
    <message>
      <source>Sent</source>
      <translation>Enviado</translation>
    </message>
    <message>
      <source>Rate:</source>
      <translation>Velocidad:</translation>
    </message>
    <message>
      <source>Errors:</source>
      <translation>Errores:</translation>
    </message>
    <message>
      <source>Total:</source>
      <translation>Total:</translation>
    </message>
    <message>
      <source>&amp;Connect</source>
      <translation>&amp;Conectar</translation>
    </message>
    <message>
      <source>&amp;About</source>
      <translation>&amp;Acerca de</translation>
    </message>
    <message>
      <source>disconnected</source>
      <translation>desconectado</translation>
    </message>
    <message>
      <source>connected</source>
      <translation>conectado</translation>
    </message>
    <message>
      <source>connecting</source>
      <translation>conectando</translation>
    </message>
    <message>
      <source>error</source>
      <translation>error</translation>
    </message>
    <message>
      <source>About Korvix Applet</source>
      <translation>Acerca de Korvix Applet</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <translation>%1 %2</translation>
    </message>
    <message>
      <source>%1 B/s</source>
      <translation>%1 B/s</translation>
    </message>
    <message>
      <source>%1 KB/s</source>
      <translation>%1 KB/s</translation>
    </message>
    <message>
      <source>%1 MB</source>
      <translation>%1 MB</translation>
    </message>
  </context>
  <context>
    <name>Settings</name>
    <message>
      <source>Settings</source>
      <translation>Configuración</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servicio</translation>
    </message>
    <message>
      <source>Name:</source>
      <translation>Nombre:</translation>
    </message>
    <message>
      <source>Protocol:</source>
      <translation>Protocolo:</translation>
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
      <source>Account</source>
      <translation>Cuenta</translation>
    </message>
    <message>
      <source>&amp;Login:</source>
      <translation>&amp;Usuario:</translation>
    </message>
    <message>
      <source>&amp;Password:</source>
      <translation>&amp;Contraseña:</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opciones</translation>
    </message>
    <message>
      <source>Disconnect after idle time of</source>
      <translation>Desconectar tras una inactividad de</translation>
    </message>
    <message>
      <source> min</source>
      <translation> min</translation>
    </message>
    <message>
      <source>Establish connection while booting system</source>
      <translation>Conectar al iniciar el sistema</translation>
    </message>
    <message>
      <source>Establish connection after modem is plugged in</source>
      <translation>Conectar al enchufar el módem</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Cancelar</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Guardar</translation>
    </message>
    <message>
      <source>data error</source>
      <translation>error de datos</translation>
    </message>
  </context>
</TS>