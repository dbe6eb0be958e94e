// The page's exports: the drawing chosen in the file list as zorbel-render
// writes it (PNG at a scale, with or without the grid; SVG; a C, Python or
// JavaScript program), the screen as it is now, and the page a print sends to
// the printer as a picture. zorbel-render itself does the work, built as
// WebAssembly (zorbel-render.js), loaded when first needed and run on a
// memory file system of its own with the command line the native tool would
// be given; the screen is written by the editor as the script host's shot
// writes it. Nothing leaves the page.
'use strict';

(function () {
  const page = Module.zorbelPage;
  const tools = page.tools;

  const kinds = {
    png: { extension: '.png', type: 'image/png', pictured: true },
    svg: { extension: '.svg', type: 'image/svg+xml', pictured: true },
    c: { extension: '.c', type: 'text/x-c', code: 'c' },
    python: { extension: '.py', type: 'text/x-python', code: 'python' },
    js: { extension: '.mjs', type: 'text/javascript', code: 'js' },
    screen: { type: 'image/png' },
  };

  function loadScript(name) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement('script');
      script.src = tools.url(name);
      script.onload = resolve;
      script.onerror = function () { reject(new Error(name + ' could not be loaded')); };
      document.head.appendChild(script);
    });
  }

  // The PNG writer of both programs deflates with the page's zlib port.
  let deflater = null;
  function loadDeflater() {
    if (!deflater) {
      deflater = globalThis.pako ? Promise.resolve() : loadScript('pako_deflate.min.js');
      deflater.catch(function () { deflater = null; });
    }
    return deflater;
  }

  let renderTool = null;
  function loadRenderTool() {
    if (!renderTool) {
      const messages = [];
      renderTool = loadDeflater()
        .then(function () { return loadScript('zorbel-render.js'); })
        .then(function () {
          return createZorbelRender({
            print: function (text) { messages.push(text); },
            printErr: function (text) { messages.push(text); },
            locateFile: function (name) { return tools.url(name); },
          });
        })
        .then(function (tool) {
          tool.messages = messages;
          return tool;
        });
      renderTool.catch(function () { renderTool = null; });
    }
    return renderTool;
  }

  // Runs zorbel-render with `args` in a fresh folder holding `inputs`
  // ({name: bytes}): its exit status, the bytes of `output` when it ended
  // well, what it said, and the milliseconds from the inputs written to the
  // output read.
  let runs = 0;
  function runRender(args, inputs, output) {
    return loadRenderTool().then(function (tool) {
      const FS = tool.FS;
      const started = performance.now();
      runs += 1;
      const folder = '/run' + runs;
      FS.mkdir(folder);
      FS.chdir(folder);
      tool.messages.length = 0;
      let status = 1;
      let bytes = null;
      try {
        Object.keys(inputs).forEach(function (name) { FS.writeFile(name, inputs[name]); });
        status = tool.callMain(args);
        if (status === 0) {
          bytes = FS.readFile(output);
        }
      } catch (error) {
        renderTool = null;  // an instance that stopped half way is not used again
        throw error;
      } finally {
        FS.readdir('.').forEach(function (name) {
          if (name !== '.' && name !== '..') {
            FS.unlink(name);
          }
        });
        FS.chdir('/');
        FS.rmdir(folder);
      }
      return { status: status, bytes: bytes, messages: tool.messages.slice(),
               ms: performance.now() - started };
    });
  }

  // The drawing and its grid file (found in any letter case, as zorbel-render
  // finds it beside the drawing) from the editor's directory.
  function drawingFiles(name) {
    const FS = Module.FS;
    const gridName = name.replace(/\.zbl$/i, '').toLowerCase() + '.grd';
    const inputs = {};
    tools.directoryFiles().forEach(function (file) {
      if (file === name || file.toLowerCase() === gridName) {
        inputs[file] = FS.readFile(tools.directory + '/' + file);
      }
    });
    return inputs;
  }

  // One export of the drawing `name` (a .zbl of the directory): resolves to
  // {name, bytes, type, ms} or rejects with what went wrong.
  function exportDrawing(kind, name, options) {
    const what = kinds[kind];
    if (!what || !what.extension) {
      return Promise.reject(new Error('no such export: ' + kind));
    }
    if (!/\.zbl$/i.test(name || '')) {
      return Promise.reject(new Error('Choose a drawing (.zbl) in the list to export it'));
    }
    const output = name.replace(/\.zbl$/i, '') + what.extension;
    let args;
    if (what.code) {
      args = ['--code', what.code, name, '-o', output];
    } else {
      args = [name, kind === 'svg' ? '--svg' : '-o', output,
              '--scale', String(options.scale || 1)];
      if (options.grid) {
        args.push('--grid');
      }
    }
    return runRender(args, drawingFiles(name), output).then(function (run) {
      if (run.status !== 0) {
        throw new Error(run.messages.join(' ').replace(/^zorbel-render: /, '') ||
                        'zorbel-render ended with status ' + run.status);
      }
      return { name: output, bytes: run.bytes, type: what.type, ms: run.ms };
    });
  }

  // The screen as the editor has it now, raster effects and all.
  function exportScreen() {
    return loadDeflater().then(function () {
      const started = performance.now();
      if (!Module._zorbel_page_screen_png()) {
        throw new Error('the screen could not be written');
      }
      const path = '/tmp/zorbel-screen.png';
      const bytes = Module.FS.readFile(path);
      Module.FS.unlink(path);
      return { name: 'screen.png', bytes: bytes, type: 'image/png',
               ms: performance.now() - started };
    });
  }

  // The page the printer prints from lpt1.prn.
  function exportPrintPicture() {
    const stream = tools.printFileName();
    if (!stream) {
      return Promise.reject(new Error('Nothing was printed yet'));
    }
    const inputs = {};
    inputs[stream] = Module.FS.readFile(tools.directory + '/' + stream);
    const output = stream.replace(/\.prn$/i, '') + '.png';
    return runRender(['--print', stream, '-o', output], inputs, output).then(function (run) {
      if (run.status !== 0) {
        throw new Error(run.messages.join(' ').replace(/^zorbel-render: /, ''));
      }
      return { name: output, bytes: run.bytes, type: 'image/png', ms: run.ms };
    });
  }

  function exportChosen() {
    const kind = document.getElementById('export-kind').value;
    const options = {
      scale: Number(document.getElementById('export-scale').value),
      grid: document.getElementById('export-grid').checked,
    };
    return kind === 'screen' ? exportScreen() : exportDrawing(kind, tools.chosenFile(), options);
  }

  function deliver(made) {
    return made.then(function (result) {
      page.lastExport = { name: result.name, ms: result.ms };
      tools.saveBytes(result.name, result.bytes, result.type);
      tools.showNote('');
    }, function (problem) {
      tools.showNote('Not exported: ' + (problem && problem.message || problem));
    });
  }

  const exportButton = document.getElementById('export');
  const kindList = document.getElementById('export-kind');
  function showExportState() {
    const kind = kindList.value;
    const pictured = Boolean(kinds[kind].pictured);
    document.getElementById('export-scale').disabled = !pictured;
    document.getElementById('export-grid').disabled = !pictured;
    exportButton.disabled = kind !== 'screen' && !/\.zbl$/i.test(tools.chosenFile() || '');
    document.getElementById('print-picture').disabled = !tools.printFileName();
  }
  kindList.addEventListener('change', showExportState);
  page.afterListing.push(showExportState);

  exportButton.addEventListener('click', function () { deliver(exportChosen()); });
  document.getElementById('print-picture').addEventListener('click', function () {
    deliver(exportPrintPicture());
  });

  page.exports = {
    drawing: exportDrawing,
    screen: exportScreen,
    printPicture: exportPrintPicture,
    loadRenderTool: loadRenderTool,
  };
})();
